// The ITRANS rows of sanscript's own test suite, as "group<TAB>ITRANS<TAB>expected" lines, one
// per row and script, for peer_rows.py. Usage: node peer_rows.mjs SCRIPT > ROWS
// (SCRIPT: gujarati, devanagari or bengali). The package is found through NODE_PATH.
//
// The suite is run with a stand-in for its test runner that records, for every assertion, the
// conversions it checked: every ITRANS-to-Devanagari, -Bengali or -Gujarati assertion, split
// into a row per word where both sides have as many words (the letter tables, the sentences).
// An assertion that two ITRANS spellings give the same text (its alternates) becomes a row for
// each spelling with the text of the first. Assertions written for Devanagari alone are carried
// to the other scripts by the library's own Devanagari-to-script mapping, which the suite checks
// too, unless the test has rows of that script of its own. Rows with options (the Hindi-style syncope) say so in their group.
import { createRequire } from "node:module";
import path from "node:path";

const require = createRequire(import.meta.url);
const script = process.argv[2];
if (!["gujarati", "devanagari", "bengali"].includes(script)) {
    console.error("usage: node peer_rows.mjs gujarati|devanagari|bengali > ROWS");
    process.exit(2);
}
const Sanscript = require("@indic-transliteration/sanscript");
const packageDir = path.dirname(require.resolve("@indic-transliteration/sanscript/package.json"));

const realT = Sanscript.t.bind(Sanscript);
let calls = [];
Sanscript.t = function (input, from, to, options) {
    const result = realT(input, from, to, options);
    calls.push({ input, from, to, options, result });
    return result;
};

const rows = [];
const seen = new Set();
function addOne (group, input, expected) {
    const key = input + "\t" + expected;
    if (seen.has(key) || input.includes("\n") || expected.includes("\n")) {
        return;
    }
    seen.add(key);
    rows.push([group, input, expected]);
}

// A row of words becomes a row for each word where both sides have as many.
function addRow (group, input, expected) {
    // A letter the script lacks stays in Devanagari: no row for this script.
    if (script !== "devanagari" && /[\u0900-\u097F]/.test(expected.replace(/[\u0964\u0965]/g, ""))) {
        return;
    }
    const ins = input.split(" ");
    const outs = expected.split(" ");
    if (ins.length > 1 && ins.length === outs.length) {
        ins.forEach((word, i) => addOne(group, word, outs[i]));
    } else {
        addOne(group, input, expected);
    }
}

// Carries a row written for Devanagari to this script through the library's mapping, in a
// test that has no rows of this script's own.
let testHasOwnRows = false;
function forScript (to, text) {
    if (to === script) {
        return text;
    }
    if (to === "devanagari" && script !== "devanagari" && !testHasOwnRows) {
        return realT(text, "devanagari", script);
    }
    return null;
}

let testName = "";
const assert = {
    equal (actual, expected) {
        const mine = calls.filter((c) => c.from === "itrans");
        calls = [];
        if (mine.length === 0) {
            return;
        }
        const group = testName + (mine[0].options && mine[0].options.syncope ? " (syncope)" : "");
        if (mine.length === 1) {
            const text = forScript(mine[0].to, expected);
            if (text !== null) {
                addRow(group, mine[0].input, text);
            }
            return;
        }
        // Alternates: every spelling gives the text of the first.
        const text = forScript(mine[0].to, mine[0].result);
        if (text !== null) {
            for (const c of mine) {
                addRow(group, c.input, text);
            }
        }
    },
    ok () { calls = []; },
    deepEqual () { calls = []; },
};
globalThis.QUnit = {
    module () {},
    test (name, fn) {
        testName = name;
        calls = [];
        testHasOwnRows = fn.toString().includes('"' + script + '")');
        try {
            fn();
        } catch (e) {
            // A test of another pair that the library fails is none of ours.
        }
    },
    assert,
};
globalThis.Sanscript = Sanscript;
require(path.join(packageDir, "test", "tests.js"));
process.stdout.write(rows.map((r) => r.join("\t")).join("\n") + "\n");
