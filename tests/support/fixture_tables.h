#pragma once

#include <string>

#include "tests/support/table_builder.h"

namespace tavilkora::testing {

// A made-up script whose glyph codes are ASCII letters, so expected outputs read as text:
// a consonant's full form is its capital, its half form the small letter; vowel signs and
// independent vowels are marked by distinct characters.
//   consonants  k kh g t T r s sh y h v      (kh -> X/x, sh -> Z/z, T -> D/d)
//   vowels      ai aa a i o u e ^ ra ri      (q is a vowel letter with no record)
//   map         ? -> !     - -> ~            full stop -> |
//   special     ga -> %
//   escapes     &ks; consonant text "ks", &aa; vowel text "aa", &om; glyphs "OM"
inline std::string fixtureTable() {
    TableBuilder b("Test      :Gujarati fixture");
    b.add("' header: letter sets, full stop, extra code");
    b.layout({5});
    b.row({"1", "kgtTrsyhv"});
    b.row({"", "aeiouq"});
    b.row({"", "124"});
    b.row({"", "0"});
    b.add("' character map");
    b.layout({5, 9});
    b.row({"2", "?", "33"});
    b.row({"2", "-", "126"});
    b.add("' special syllables");
    b.layout({5, 12});
    b.row({"3", "ga", "37"});
    b.add("' escapes");
    b.layout({5, 12, 22});
    b.row({"4", "&ks;", "107+115", "1"});
    b.row({"4", "&aa;", "97+97", "2"});
    b.row({"4", "&om;", "79+77", "0"});
    b.add("' consonants: key, group step, full form, half form");
    b.layout({5, 10, 15, 25});
    b.row({"5", "kh", "2", "88", "120"});
    b.row({"5", "k", "", "75", "107"});
    b.row({"5", "g", "1", "71", "103"});
    b.row({"5", "t", "1", "84", "116"});
    b.row({"5", "T", "1", "68", "100"});
    b.row({"5", "r", "1", "82", "114"});
    b.row({"5", "sh", "2", "90", "122"});
    b.row({"5", "s", "", "83", "115"});
    b.row({"5", "y", "1", "89", "121"});
    b.row({"5", "h", "1", "72", "104"});
    b.row({"5", "v", "1", "86", "118"});
    b.add("' vowels: key, group step, independent form, sign, placement");
    b.layout({5, 10, 15, 25, 35});
    b.row({"6", "ai", "3", "69", "101", "0"});
    b.row({"6", "aa", "", "66", "98", "0"});
    b.row({"6", "a", "", "65", "0", "0"});
    b.row({"6", "i", "1", "73", "105", "1"});
    b.row({"6", "o", "1", "79", "40+41", "2"});
    b.row({"6", "u", "1", "85", "117", "0"});
    b.row({"6", "e", "1", "51", "51", "3"});
    b.row({"6", "^", "1", "0", "0", "0"});
    b.row({"6", "ra", "2", "82", "35", "0"});
    b.row({"6", "ri", "", "82+73", "105+35", "2"});
    b.add("' end");
    return b.text();
}

}  // namespace tavilkora::testing
