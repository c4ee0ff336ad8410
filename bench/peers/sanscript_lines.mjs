// The peer converter of compare.sh: ITRANS to Gujarati with sanscript, line by line, as a page
// converting a document would. Usage: node sanscript_lines.mjs INPUT OUTPUT
import fs from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const Sanscript = require("@indic-transliteration/sanscript");

const [input, output] = process.argv.slice(2);
if (!input || !output) {
    console.error("usage: node sanscript_lines.mjs INPUT OUTPUT");
    process.exit(2);
}
const lines = fs.readFileSync(input, "latin1").split(/\r\n|\r|\n/);
const out = fs.openSync(output, "w");
let block = [];
for (const line of lines) {
    block.push(Sanscript.t(line, "itrans", "gujarati"));
    // Written in blocks, as the converter writes its files.
    if (block.length === 4096) {
        fs.writeSync(out, block.join("\n") + "\n");
        block = [];
    }
}
fs.writeSync(out, block.join("\n"));
fs.closeSync(out);
