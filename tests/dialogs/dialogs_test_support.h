/*
 * Builds the files that the dialog tests feed to the windows and stands in for the message boxes
 * those windows would open. Tests write text pages and generated bitmaps into a temporary folder,
 * run a window on it, and then read what was shown from the recorded messages. Questions, file
 * dialogs and input boxes count as test failures, so a window that asks something unforeseen is
 * noticed instead of blocking the run.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <optional>
#include <vector>

#include "dialogs/dialogs.h"

namespace tavilkora::testing {

// Replaces a file that exists already, which lets a test overwrite what its fixture wrote. The
// file is closed on return, so a window opened afterwards reads it whole. A failed open marks the
// test as failed but ends only this function, not the caller.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline void putLe32(QByteArray& b, qsizetype at, std::int32_t v) {
    // Unsigned, so that the shifts work on the two's complement bits: -10 is stored as F6 FF FF
    // FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// A 24-bit BMP of `width` x |height| pixels (a negative height stores the rows top-down), every
// pixel `rgb`.
inline QByteArray bmpBytes(std::int32_t width, std::int32_t height, std::uint32_t rgb = 0x336699) {
    const std::int32_t rows = height < 0 ? -height : height;
    // BMP rows are padded to a multiple of four bytes: a width of 50 takes 150 bytes and is stored
    // in 152, while a width of 20 takes exactly 60.
    const std::int32_t stride = (width * 3 + 3) / 4 * 4;
    const std::int32_t pixels = stride * rows;
    QByteArray b(54 + pixels, '\0');
    b[0] = 'B';
    b[1] = 'M';
    putLe32(b, 2, 54 + pixels);
    // The pixels start after the 14-byte file header and the 40-byte info header, hence 54. Fields
    // not set here keep the zeros of the fill.
    putLe32(b, 10, 54);
    putLe32(b, 14, 40);
    putLe32(b, 18, width);
    putLe32(b, 22, height);
    b[26] = 1;   // planes
    b[28] = 24;  // bits per pixel
    putLe32(b, 34, pixels);
    for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const qsizetype at = 54 + y * stride + x * 3;
            // BMP stores blue first, so the low byte of `rgb` leads.
            b[at] = static_cast<char>(rgb & 0xFF);
            b[at + 1] = static_cast<char>((rgb >> 8) & 0xFF);
            b[at + 2] = static_cast<char>((rgb >> 16) & 0xFF);
        }
    return b;
}

// Records the boxes a window shows; every message is answered with OK.
class RecordingDialogs : public Dialogs {
  public:
    struct Shown {
        QString text;
        QString title;
    };
    void message(const QString& text, const QString& title) override {
        messages.push_back({text, title});
    }
    bool askYesNo(const QString& text, const QString&) override {
        // Fails the test without stopping it, then gives the refusing answer so that the window
        // under test can return.
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    YesNoCancel askYesNoCancel(const QString& text, const QString&) override {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return YesNoCancel::Cancel;
    }
    bool askReplace(const QString& text, const QString&) override {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return false;
    }
    ChangedFileAnswer askChangedFile(const QString& text, const QString&, bool) override {
        ADD_FAILURE() << "unexpected question: " << text.toStdString();
        return ChangedFileAnswer::Cancel;
    }
    std::optional<QString> chooseFile(const FileDialogRequest&) override {
        ADD_FAILURE() << "unexpected file dialog";
        return std::nullopt;
    }
    std::optional<QString> inputBox(const QString& prompt, const QString&,
                                    const QString&) override {
        ADD_FAILURE() << "unexpected input box: " << prompt.toStdString();
        return std::nullopt;
    }
    std::vector<Shown> messages;
};

}  // namespace tavilkora::testing
