// SPDX-License-Identifier: GPL-3.0-or-later
// Packs square PNG images into one Windows icon file, each kept as PNG data (read by Windows
// Vista and later):
//   calcorella-pack-icon OUT.ico PNG...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void Put16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void Put32(Bytes& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// The width from the PNG's header chunk; 0 when the data are no PNG.
std::uint32_t PngWidth(const Bytes& png) {
    static const unsigned char Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), png.begin()))
        return 0;
    return (std::uint32_t{png[16]} << 24) | (std::uint32_t{png[17]} << 16) |
           (std::uint32_t{png[18]} << 8) | png[19];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: calcorella-pack-icon OUT.ico PNG...\n", stderr);
        return 2;
    }
    std::vector<Bytes> images;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        images.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const std::uint32_t width = PngWidth(images.back());
        if (width == 0 || width > 256) {
            std::fprintf(stderr, "%s: not a PNG of at most 256 pixels\n", argv[i]);
            return 1;
        }
    }
    Bytes out;
    Put16(out, 0); // reserved
    Put16(out, 1); // an icon, not a cursor
    Put16(out, static_cast<std::uint32_t>(images.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (const Bytes& png : images) {
        const std::uint32_t width = PngWidth(png);
        out.push_back(static_cast<unsigned char>(width & 0xFF)); // 256 is written as 0
        out.push_back(static_cast<unsigned char>(width & 0xFF));
        out.push_back(0); // no palette
        out.push_back(0); // reserved
        Put16(out, 1);    // colour planes
        Put16(out, 32);   // bits per pixel
        Put32(out, static_cast<std::uint32_t>(png.size()));
        Put32(out, offset);
        offset += static_cast<std::uint32_t>(png.size());
    }
    for (const Bytes& png : images) out.insert(out.end(), png.begin(), png.end());
    std::ofstream file(argv[1], std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return file ? 0 : 1;
}
