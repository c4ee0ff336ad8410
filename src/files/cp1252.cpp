#include "files/cp1252.h"

#include <array>

namespace tavilkora {

namespace {

// Bytes 0x80-0x9F; 0 marks the five codes the set leaves undefined, which map to U+0080-U+009F
// like ISO-8859-1 so that every byte survives a load and save unchanged.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t decodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) return kHigh[b - 0x80];
    return b;
}

}  // namespace

QString fromCp1252(const QByteArray& bytes) {
    QString out;
    out.resize(bytes.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        d[i] = QChar(decodeByte(static_cast<unsigned char>(bytes[i])));
    return out;
}

QByteArray toCp1252(const QString& text, qsizetype* firstBad) {
    QByteArray out;
    out.resize(text.size());
    if (firstBad) *firstBad = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        int byte = -1;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            byte = c;
        } else if (c >= 0x80 && c <= 0x9F) {
            if (kHigh[c - 0x80] == 0) byte = c;  // the undefined codes round-trip
        } else {
            for (int k = 0; k < 32; ++k) {
                if (kHigh[k] == c) {
                    byte = 0x80 + k;
                    break;
                }
            }
        }
        if (byte < 0) {
            if (firstBad && *firstBad < 0) *firstBad = i;
            byte = '?';
        }
        out[i] = static_cast<char>(byte);
    }
    return out;
}

}  // namespace tavilkora
