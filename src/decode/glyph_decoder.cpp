// Reading a text's glyph codes back as Unicode, cluster by cluster, as the font's manifest
// (glyph_manifest.cpp) says each code reads.
#include "decode/glyph_decoder.h"

#include <algorithm>

#include "decode/decoder_letters.h"

namespace tavilkora {

using namespace decoder_letters;
using unicode_text::appendUtf8;

namespace {

bool isRa(char32_t c) {
    return c == 0x0930 || c == 0x09B0 || c == 0x0AB0;
}

// Candrabindu, anusvara and visarga of the three blocks.
bool isBindu(char32_t c) {
    return (c >= 0x0901 && c <= 0x0903) || (c >= 0x0981 && c <= 0x0983) ||
           (c >= 0x0A81 && c <= 0x0A83);
}

// Unicode writes a cluster's vowel signs before its candrabindu, anusvara and visarga; a font
// may draw the candrabindu first, over the consonant (Bengali কাঁ is ka, candrabindu, aa-sign).
void putBinduLast(std::u32string& signs) {
    if (signs.size() < 2) return;
    std::stable_partition(signs.begin(), signs.end(), [](char32_t c) { return !isBindu(c); });
}

// One cluster as it is read: what goes before its consonants (a reph), the consonants (half
// forms, the base, nukta and rakar), a pre-base sign waiting for the consonants to end, and the
// signs after them.
class ClusterReader {
  public:
    // Starts reading the codes of one text into `out`, the strings of an earlier text kept for
    // their memory: a reader of each thread is used again, so that a word costs no allocation.
    void start(const GlyphDecoder& decoder, std::u32string& out, UnknownCodes* unknown) {
        decoder_ = &decoder;
        out_ = &out;
        unknown_ = unknown;
        for (std::u32string* text :
             {&lead_, &consonants_, &base_, &signs_, &pendingLead_, &pendingSign_})
            text->clear();
        unitCount_ = 0;
        hasPending_ = hasBase_ = open_ = viramaShown_ = viramaInside_ = false;
    }

    void read(unsigned char code) {
        const std::optional<GlyphMeaning>& m = decoder_->meaning(code);
        if (!m) {
            if (unknown_) unknown_->add(code);
            standAlone(std::u32string(1, kReplacement));
            return;
        }
        switch (m->role) {
            case GlyphRole::Letter:
            case GlyphRole::Conjunct:
            case GlyphRole::Half:
                // Half forms so far join this consonant; anything else ends the cluster.
                if (hasBase_ || !open_) flush();
                beginConsonant();
                if (unitCount_ < units_.size())
                    units_[unitCount_] = {consonants_.size(), m->role == GlyphRole::Half};
                ++unitCount_;
                consonants_ += m->text;
                open_ = true;
                viramaInside_ = false;
                if (m->role != GlyphRole::Half) {
                    hasBase_ = true;
                    base_ = m->text;
                }
                break;
            case GlyphRole::Nukta:
            case GlyphRole::Rakar:
                if (consonants_.empty() || !open_) {
                    standAlone(m->text);
                } else if (m->role == GlyphRole::Rakar && !hasBase_ &&
                           isVirama(consonants_.back()) && isVirama(m->text.front())) {
                    // A rakar under a half form: the half form of consonant + ra.
                    const char32_t virama = m->text.front();
                    consonants_.append(m->text, 1);
                    consonants_ += virama;
                } else {
                    // A ya-phala (or ba-phala) drawn under the ra that begins the cluster: ra +
                    // virama there would be the reph, which the font draws otherwise.
                    if (m->role == GlyphRole::Rakar && hasBase_ && consonants_.size() == 1 &&
                        isRa(consonants_.front()) && m->text.size() >= 2 &&
                        isVirama(m->text.front()) && !isRa(m->text[1]))
                        consonants_ += kZeroWidthJoiner;
                    consonants_ += m->text;
                }
                break;
            case GlyphRole::PreBase:
                finish();
                pendingLead_ = m->lead;
                pendingSign_ = m->text;
                hasPending_ = true;
                break;
            case GlyphRole::Sign:
            case GlyphRole::Reph:
                if (m->role == GlyphRole::Sign && hasBase_ && open_ && m->text.size() == 1 &&
                    isVirama(m->text.front()) && !decoder_->hasHalfForm(base_ + m->text)) {
                    // The only way the font draws this consonant before another: with its
                    // virama, inside the cluster.
                    consonants_ += m->text;
                    hasBase_ = false;
                    viramaInside_ = true;
                    break;
                }
                if (consonants_.empty() && !hasPending_) {
                    // A sign with no cluster before it stands as drawn.
                    standAlone(m->lead + m->text);
                    break;
                }
                closeConsonants();
                lead_.insert(0, m->lead);
                signs_ += m->text;
                break;
            case GlyphRole::Digit:
            case GlyphRole::Punctuation:
            case GlyphRole::Space:
                standAlone(m->text);
                break;
        }
    }

    // Writes the cluster being read.
    void flush() {
        if (consonants_.empty() && lead_.empty() && signs_.empty()) return;
        closeConsonants();
        std::u32string& cluster = cluster_;
        cluster = lead_;
        appendConsonants(cluster);
        // A half form with nothing to join stays a half form.
        if (!hasBase_ && !viramaInside_ && !consonants_.empty() && isVirama(consonants_.back()) &&
            signs_.empty())
            cluster += kZeroWidthJoiner;
        putBinduLast(signs_);
        cluster += signs_;
        unicode_text::joinVowelParts(cluster);
        (*out_) += cluster;
        // A virama drawn after a consonant that has a half form was asked for: a Unicode font
        // would join the next consonant unless told not to. A consonant with no half form in
        // the display font can only be drawn so, and a Unicode font may join it as it likes.
        viramaShown_ = hasBase_ && !signs_.empty() && isVirama(signs_.back()) &&
                       decoder_->hasHalfForm(base_ + signs_.back());
        lead_.clear();
        consonants_.clear();
        signs_.clear();
        base_.clear();
        unitCount_ = 0;
        hasBase_ = false;
        viramaInside_ = false;
        open_ = false;
    }

    // The end of the codes: the cluster, or a pre-base sign nothing followed.
    void finish() {
        flush();
        closeConsonants();
    }

  private:
    // Where a consonant unit (a half form, or a letter or ligature with its nukta, rakar and
    // virama) starts in the consonants, and whether it is a half form.
    struct UnitStart {
        std::size_t at = 0;
        bool half = false;
    };

    // The consonants into `cluster`. The first two units drawn apart though the font has one
    // code for them were typed apart: a joiner after the virama between them keeps them apart
    // in a Unicode font too. The ZWJ asks for the half form; where the consonant has none and
    // the font's plain virama is also the one typed to be seen, the ZWNJ asks for the virama it
    // shows. They are read so only as a half form before a half form, or before the base that
    // ends the cluster: the tables draw longer clusters apart on their own (Bengali গ্ন before
    // a consonant as গ্ + ন্, and ন্ধ after it as ন্ + ধ).
    void appendConsonants(std::u32string& cluster) {
        if (unitCount_ < 2) {
            cluster += consonants_;
            return;
        }
        const UnitStart& first = units_[0];
        const UnitStart& second = units_[1];
        const bool halves = first.half && second.half;
        const bool base = unitCount_ == 2 && hasBase_;
        bool apart = false;
        if (halves || base) {
            const std::size_t end = unitCount_ > 2 ? units_[2].at : consonants_.size();
            const std::u32string_view joined = std::u32string_view(consonants_).substr(0, end);
            apart = halves ? decoder_->hasHalfForm(joined) : decoder_->hasLigature(joined);
        }
        if (!apart) {
            cluster += consonants_;
            return;
        }
        cluster.append(consonants_, 0, second.at);
        cluster +=
            first.half || decoder_->hasTypedVirama() ? kZeroWidthJoiner : kZeroWidthNonJoiner;
        cluster.append(consonants_, second.at);
    }

    void standAlone(const std::u32string& text) {
        finish();
        (*out_) += text;
        viramaShown_ = false;
    }

    // A visible virama followed by a consonant in the same word: the non-joiner keeps a Unicode
    // font from joining them into a conjunct the display font did not draw.
    void beginConsonant() {
        if (viramaShown_ && consonants_.empty()) (*out_) += kZeroWidthNonJoiner;
        viramaShown_ = false;
    }

    // The consonants have ended: the waiting pre-base sign takes its place after them.
    void closeConsonants() {
        open_ = false;
        if (!hasPending_) return;
        hasPending_ = false;
        if (consonants_.empty()) {
            // Nothing followed the sign: it stands where it was drawn.
            (*out_) += pendingLead_;
            (*out_) += pendingSign_;
            viramaShown_ = false;
            return;
        }
        lead_.insert(0, pendingLead_);
        signs_.insert(0, pendingSign_);
    }

    const GlyphDecoder* decoder_ = nullptr;
    std::u32string* out_ = nullptr;
    UnknownCodes* unknown_ = nullptr;
    std::u32string cluster_;            // reused, so that a cluster costs no allocation
    std::array<UnitStart, 3> units_{};  // the first three units of the cluster
    std::size_t unitCount_ = 0;
    std::u32string lead_;
    std::u32string consonants_;
    std::u32string base_;  // the text of the cluster's base, once it has one
    std::u32string signs_;
    std::u32string pendingLead_;
    std::u32string pendingSign_;
    bool hasPending_ = false;
    bool hasBase_ = false;
    bool open_ = false;  // nukta, rakar and (before a base) consonants may still join
    bool viramaShown_ = false;
    bool viramaInside_ = false;  // the consonants end in a virama drawn visibly, not a half form
};

}  // namespace

bool UnknownCodes::empty() const {
    for (std::int64_t n : counts_)
        if (n != 0) return false;
    return true;
}

std::vector<std::pair<unsigned char, std::int64_t>> UnknownCodes::list() const {
    std::vector<std::pair<unsigned char, std::int64_t>> out;
    for (std::size_t c = 0; c < counts_.size(); ++c)
        if (counts_[c] != 0) out.emplace_back(static_cast<unsigned char>(c), counts_[c]);
    return out;
}

std::string GlyphDecoder::decode(std::string_view codes, UnknownCodes* unknown) const {
    std::string out;
    decodeAppend(codes, out, unknown);
    return out;
}

void GlyphDecoder::decodeAppend(std::string_view codes, std::string& out,
                                UnknownCodes* unknown) const {
    // The reader and the text of this thread, kept from one call to the next for their memory.
    thread_local ClusterReader reader;
    thread_local std::u32string text;
    text.clear();
    text.reserve(codes.size() + codes.size() / 2);
    reader.start(*this, text, unknown);
    for (char c : codes) reader.read(static_cast<unsigned char>(c));
    reader.finish();
    std::u32string nfc = unicode_text::toNfc(std::move(text));
    appendUtf8(nfc, out);
    text = std::move(nfc);
}

bool GlyphDecoder::hasHalfForm(std::u32string_view consonantAndVirama) const {
    for (const std::u32string& h : halfForms_)
        if (h == consonantAndVirama) return true;
    return false;
}

bool GlyphDecoder::hasLigature(std::u32string_view consonants) const {
    if (consonants.empty()) return false;
    const std::size_t ends = ligatureEndsOf(consonants);
    if ((ligatureEnds_[ends / 64] >> (ends % 64) & 1) == 0) return false;
    return std::binary_search(ligatures_.begin(), ligatures_.end(), consonants);
}

}  // namespace tavilkora
