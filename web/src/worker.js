// The page's Web Worker: its jobs run here, so that the page answers during a long one.
import { handle } from './jobs.js';

self.onmessage = ({ data }) => handle(data, (message) => self.postMessage(message));
