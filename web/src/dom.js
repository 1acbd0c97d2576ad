// The page's elements, by their ids, and its downloads.
export const $ = (id) => document.getElementById(id);

// Downloads data, bytes or text or a list of them, as the file name.
export function download(name, data, type = 'text/plain') {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data].flat(), { type }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
}
