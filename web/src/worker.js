// The page's Web Worker: the runs happen here, so that the page answers during a long one.
import { handle } from './runner.js';

self.onmessage = ({ data }) => handle(data, (message) => self.postMessage(message));
