// Draws the program's icon, a crescent moon and a sparkling star on a night-sky disc in a neon
// ring, and writes it as an .ico file together with each image on its own, the raw form in which
// the resource script embeds them.
//
// Usage: make_icon <output directory>
// Writes icon.ico, icon-30001.bin, icon-30002.bin and icon-30003.bin. The output depends on
// nothing but this file.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// What lies under a point of the drawing, from back to front.
enum class Ink { Clear, Sky, Ring, Moon, Star, Speck };

// The standard 16-colour Windows palette, as red, green, blue.
constexpr std::array<std::array<std::uint8_t, 3>, 16> windowsPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

constexpr std::uint8_t navy = 4, yellow = 11, magenta = 13, white = 15;

int colourIndex(Ink ink, int bits)
{
    if (bits == 1)
        return ink == Ink::Clear || ink == Ink::Sky ? 0 : 1;
    switch (ink) {
    case Ink::Clear:
        return 0;
    case Ink::Sky:
        return navy;
    case Ink::Ring:
        return magenta;
    case Ink::Moon:
        return yellow;
    case Ink::Star:
    case Ink::Speck:
        return white;
    }
    return 0;
}

// The drawing in a 32 x 32 space, y downwards; `pixel` is the size of one pixel of the image
// being drawn, so that the thin parts stay one pixel wide in the smaller image too. The star and
// the specks sit on pixel centres of the 16 x 16 grid, so that they stay sharp there.
Ink inkAt(double x, double y, double pixel)
{
    const auto distance = [&](double cx, double cy) { return std::hypot(x - cx, y - cy); };
    const double r = distance(16, 16);
    if (r > 15.9)
        return Ink::Clear;
    if (r > 13.9)
        return Ink::Ring;

    // Four-pointed sparkle: an astroid, with arms one pixel wide where the astroid gets thinner.
    constexpr double starX = 21, starY = 11, reach = 6.5;
    const double dx = std::abs(x - starX), dy = std::abs(y - starY);
    if (std::sqrt(dx / reach) + std::sqrt(dy / reach) < 1.0 || (dx < pixel / 2 && dy < 0.7 * reach) ||
        (dy < pixel / 2 && dx < 0.7 * reach))
        return Ink::Star;

    if (distance(13.0, 17.5) < 9.5 && distance(18.0, 13.0) > 8.0)
        return Ink::Moon;

    const std::array<std::array<double, 2>, 2> specks{{{25.0, 23.0}, {27.0, 17.0}}};
    for (const auto &[cx, cy] : specks)
        if (std::abs(x - cx) < 0.75 * pixel && std::abs(y - cy) < 0.75 * pixel)
            return Ink::Speck;
    return Ink::Sky;
}

// Each pixel takes the ink that covers most of it, sampled on a fine grid.
std::vector<Ink> render(int size)
{
    constexpr int samples = 8;
    const double pixel = 32.0 / size;
    std::vector<Ink> picture(size * size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            std::array<int, 6> votes{};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx)
                    ++votes[static_cast<int>(inkAt((px + (sx + 0.5) / samples) * pixel,
                                                   (py + (sy + 0.5) / samples) * pixel, pixel))];
            int best = 0;
            for (int i = 1; i < 6; ++i)
                if (votes[i] > votes[best])
                    best = i;
            picture[py * size + px] = static_cast<Ink>(best);
        }
    }
    return picture;
}

void put16(Bytes &out, unsigned value)
{
    out.push_back(value & 0xff);
    out.push_back((value >> 8) & 0xff);
}

void put32(Bytes &out, std::uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

int rowBytes(int width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

// One icon image: BITMAPINFOHEADER, palette, colour bits and AND mask, rows bottom-up.
Bytes iconImage(int size, int bits)
{
    const std::vector<Ink> picture = render(size);
    const int colourRow = rowBytes(size, bits), maskRow = rowBytes(size, 1);
    const int colours = 1 << bits;

    Bytes out;
    put32(out, 40);
    put32(out, size);
    put32(out, 2 * size);
    put16(out, 1);
    put16(out, bits);
    put32(out, 0);                            // uncompressed
    put32(out, (colourRow + maskRow) * size); // size of the bits
    put32(out, 0);                            // no resolution
    put32(out, 0);
    put32(out, 0); // full palette
    put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        const auto &rgb = bits == 1 ? windowsPalette[i == 0 ? 0 : 15] : windowsPalette[i];
        out.insert(out.end(), {rgb[2], rgb[1], rgb[0], 0});
    }

    for (int y = size - 1; y >= 0; --y) {
        Bytes row(colourRow);
        for (int x = 0; x < size; ++x) {
            const int index = colourIndex(picture[y * size + x], bits);
            const int bit = x * bits;
            row[bit / 8] |= index << (8 - bits - bit % 8);
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(maskRow);
        for (int x = 0; x < size; ++x)
            if (picture[y * size + x] == Ink::Clear)
                row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool write(const std::string &path, const Bytes &bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <output directory>\n");
        return 2;
    }
    const std::string dir = argv[1];

    struct Format {
        int size, bits, id;
    };
    constexpr std::array<Format, 3> formats{{{32, 1, 30001}, {32, 4, 30002}, {16, 4, 30003}}};

    std::array<Bytes, 3> images;
    for (std::size_t i = 0; i < formats.size(); ++i)
        images[i] = iconImage(formats[i].size, formats[i].bits);

    Bytes ico;
    put16(ico, 0);
    put16(ico, 1); // icon, not cursor
    put16(ico, formats.size());
    std::uint32_t offset = 6 + 16 * formats.size();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const Format &f = formats[i];
        ico.insert(ico.end(), {static_cast<std::uint8_t>(f.size), static_cast<std::uint8_t>(f.size),
                               static_cast<std::uint8_t>(1 << f.bits), 0});
        put16(ico, 1);
        put16(ico, f.bits);
        put32(ico, images[i].size());
        put32(ico, offset);
        offset += images[i].size();
    }
    for (const Bytes &image : images)
        ico.insert(ico.end(), image.begin(), image.end());

    bool ok = write(dir + "/icon.ico", ico);
    for (std::size_t i = 0; i < formats.size(); ++i)
        ok = write(dir + "/icon-" + std::to_string(formats[i].id) + ".bin", images[i]) && ok;
    return ok ? 0 : 1;
}
