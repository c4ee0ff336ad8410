// Romanises Unicode lines of one script to standard ITRANS with sanscript, a library nobody here
// wrote, for itrans_check.py. Usage: node sanscript_itrans.mjs SCRIPT [--back] < IN > OUT
// (SCRIPT: gujarati, devanagari or bengali; --back reads ITRANS lines into the script, as the
// library itself reads its ITRANS). The package is found through NODE_PATH.
import fs from "node:fs";
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const Sanscript = require("@indic-transliteration/sanscript");

const script = process.argv[2];
const back = process.argv[3] === "--back";
if (!script) {
    console.error("usage: node sanscript_itrans.mjs SCRIPT [--back] < IN > OUT");
    process.exit(2);
}
const lines = fs.readFileSync(0, "utf8").split("\n");
if (lines.length && lines[lines.length - 1] === "") lines.pop();
process.stdout.write(lines.map((line) => (back ? Sanscript.t(line, "itrans", script)
                                                : Sanscript.t(line, script, "itrans"))).join("\n") + "\n");
