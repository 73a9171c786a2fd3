#pragma once

#include <QRgb>

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Windows bitmaps written byte by byte, in the codings that editors use and Qt's writer does not.

namespace sprintys::testing {

inline std::string bytes(std::initializer_list<int> values) {
    std::string part;
    for (const int value : values) {
        part += static_cast<char>(value);
    }
    return part;
}

/// A number of the file, four bytes with the lowest first.
inline std::string word(std::int64_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return bytes({static_cast<int>(bits & 0xffU), static_cast<int>(bits >> 8 & 0xffU),
                  static_cast<int>(bits >> 16 & 0xffU), static_cast<int>(bits >> 24)});
}

/// The bits of a pixel of 16 or 32 bits that hold its red, green, blue and alpha.
using Masks = std::array<std::uint32_t, 4>;

/// How a picture is coded: the size of its header (40 bytes, or 108 and 124 that hold the masks themselves),
/// its compression (0 none, 1 and 2 run lengths of 8 and 4 bits, 3 colour masks, 6 colour and alpha masks)
/// and its masks, which a 40-byte header is followed by only when its compression names them.
struct Coding {
    int header = 40;
    int compression = 0;
    Masks masks{};
};

inline constexpr Coding plain{};

inline Coding runLength(int bits) {
    return {.compression = bits == 8 ? 1 : 2};
}

/// A picture of `width` x `height` pixels (a height below 0 puts the top row first) at `bits` a pixel, coded
/// as `pixels`; up to 8 bits a pixel its colours are red and blue.
inline std::string bitmapFile(int width, int height, int bits, const Coding& coding,
                              const std::string& pixels) {
    constexpr int infoHeader = 40;
    const int colours = bits <= 8 ? 2 : 0;
    const int masksAfter = coding.header != infoHeader ? 0
                           : coding.compression == 3   ? 3
                           : coding.compression == 6   ? 4
                                                       : 0;
    std::string masks;
    for (const std::uint32_t mask : coding.masks) {
        masks += word(mask);
    }
    // The longer headers go on with the masks, then name no colour space, intent or profile.
    const std::string header =
        word(coding.header) + word(width) + word(height) + bytes({1, 0, bits, 0}) + word(coding.compression) +
        word(static_cast<int>(pixels.size())) + word(0) + word(0) + word(colours) + word(0) +
        (coding.header == infoHeader
             ? masks.substr(0, 4 * static_cast<std::size_t>(masksAfter))
             : masks +
                   std::string(static_cast<std::size_t>(coding.header - infoHeader) - masks.size(), '\0'));
    const int headers = 14 + static_cast<int>(header.size()) + colours * 4;
    return "BM" + word(headers + static_cast<int>(pixels.size())) + word(0) + word(headers) + header +
           (colours > 0 ? bytes({0, 0, 255, 0, 255, 0, 0, 0}) : "") + pixels;
}

/// A part of a colour (0 to 255) in the bits of `mask`.
inline std::uint32_t placed(int part, std::uint32_t mask) {
    if (mask == 0) {
        return 0;
    }
    const int shift = std::countr_zero(mask);
    const std::uint32_t most = mask >> shift;
    return (static_cast<std::uint32_t>(part) * most + 127) / 255 << shift;
}

/// The rows of `colours` (top row first), each padded to whole words and the bottom row first unless
/// `topDown`: up to 8 bits a pixel as indices into `bitmapFile`'s red and blue (red, and blue for any other
/// colour), at 24 bits as blue, green and red, at 16 and 32 bits with their parts placed by `masks`.
inline std::string pixelRows(const std::vector<std::vector<QRgb>>& colours, int bits, const Masks& masks,
                             bool topDown) {
    std::string rows;
    for (std::size_t row = 0; row < colours.size(); ++row) {
        const auto& line = colours[topDown ? row : colours.size() - 1 - row];
        std::string coded(((line.size() * static_cast<std::size_t>(bits)) + 31) / 32 * 4, '\0');
        for (std::size_t x = 0; x < line.size(); ++x) {
            const QRgb colour = line[x];
            const std::size_t at = x * static_cast<std::size_t>(bits) / 8;
            if (bits <= 8) {
                const auto shift = 8 - bits - static_cast<int>(x * static_cast<std::size_t>(bits) % 8);
                coded[at] = static_cast<char>(static_cast<unsigned char>(coded[at]) |
                                              (colour == qRgb(255, 0, 0) ? 0 : 1) << shift);
                continue;
            }
            const std::uint32_t value =
                bits == 24 ? colour & RGB_MASK
                           : placed(qRed(colour), masks[0]) | placed(qGreen(colour), masks[1]) |
                                 placed(qBlue(colour), masks[2]) | placed(qAlpha(colour), masks[3]);
            for (std::size_t byte = 0; byte < static_cast<std::size_t>(bits) / 8; ++byte) {
                coded[at + byte] = static_cast<char>(value >> (8 * byte) & 0xffU);
            }
        }
        rows += coded;
    }
    return rows;
}

/// A 32-bit picture as many editors write it: a 124-byte header, no compression, and masks that name the
/// fourth bytes alpha. Each pixel's fourth byte is the alpha of its colour in `colours` (top row first).
inline std::string alphaMaskedBitmap(const std::vector<std::vector<QRgb>>& colours) {
    constexpr Masks masks{0xff0000, 0xff00, 0xff, 0xff000000};
    const int width = colours.empty() ? 0 : static_cast<int>(colours.front().size());
    return bitmapFile(width, static_cast<int>(colours.size()), 32, {124, 0, masks},
                      pixelRows(colours, 32, masks, false));
}

} // namespace sprintys::testing
