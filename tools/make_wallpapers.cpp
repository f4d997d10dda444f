// Draws the program's own pictures: the sixteen window wallpapers WP1.jpg ... WP16.jpg and the
// splash picture. Everything is computed here from fixed seeds, so a run always gives the same
// pictures. Not part of the build; run it by hand when a picture has to change:
//
//   g++ -std=c++20 -O2 -fPIC tools/make_wallpapers.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_wallpapers
//   QT_QPA_PLATFORM=offscreen ./make_wallpapers resources
//
// The wallpapers sit behind buttons and text, so every one stays calm and mid-to-light in tone.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int W = 1024;
constexpr int H = 768;
constexpr double Pi = 3.14159265358979323846;

// A small generator of our own: the standard distributions differ between libraries, and the
// pictures must not change with the compiler.
class Rng {
public:
    // The seed is spread by a multiply and an offset, and the first output is discarded, so small
    // neighbouring seeds such as 1 and 2 still start far apart.
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) { next(); }
    // Three shift-and-xor steps scramble the 64-bit state, and the result is multiplied by an odd
    // constant; only integer arithmetic is used, so every platform gets the same sequence.
    uint64_t next()
    {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    // Keeps the top 53 bits, which is what a double's mantissa holds, and divides by 2^53, giving
    // evenly spaced values in [0, 1); 1.0 is never returned.
    double uniform() { return double(next() >> 11) / double(1ull << 53); }
    double range(double a, double b) { return a + (b - a) * uniform(); }

private:
    // The whole generator state: two Rng objects built from the same seed give identical
    // sequences.
    uint64_t s_;
};

// Hashes a lattice point and a seed to [0, 1]. Unsigned 32-bit arithmetic wraps instead of
// overflowing, so negative coordinates are fine, and equal inputs always give equal outputs.
double hash2(int x, int y, uint32_t seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 24 bits and divides by 2^24 - 1, so both 0 and 1 can be reached exactly.
    return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Quintic fade 6t^5 - 15t^4 + 10t^3. It maps 0 to 0, 0.5 to 0.5 and 1 to 1, with zero slope and
// zero curvature at both ends, so cell borders leave no visible crease.
double smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
double lerp(double a, double b, double t) { return a + (b - a) * t; }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// Callers must pass a < b. An x below a gives 0, and an x above b gives 1.
double smoothstep(double a, double b, double x)
{
    const double t = clamp01((x - a) / (b - a));
    return t * t * (3 - 2 * t);
}

// Value noise in [0, 1].
double noise(double x, double y, uint32_t seed)
{
    // floor() puts negative coordinates in the right cell. The result is a bilinear blend of the
    // four corner hashes with smoothed weights, so it equals hash2 at integer points and stays
    // within [0, 1].
    const int ix = int(std::floor(x));
    const int iy = int(std::floor(y));
    const double fx = smooth(x - ix);
    const double fy = smooth(y - iy);
    const double a = hash2(ix, iy, seed), b = hash2(ix + 1, iy, seed);
    const double c = hash2(ix, iy + 1, seed), d = hash2(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, fx), lerp(c, d, fx), fy);
}

// Fractal sum of noise, normalised to [0, 1].
double fbm(double x, double y, int octaves, uint32_t seed)
{
    // Each octave multiplies the frequency by 2.03, halves the weight and shifts the seed by 101,
    // so the layers differ. Dividing by the summed weights keeps the result in [0, 1]; for
    // example, 4 octaves give norm = 1.875. octaves must be at least 1.
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * noise(x, y, seed + uint32_t(o) * 101u);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

// Sum of folded noise: sharp creases where the noise crosses its middle, as in veined stone.
double turbulence(double x, double y, int octaves, uint32_t seed)
{
    // |2n - 1| is 0 where the noise passes 0.5 and 1 at its extremes; for example, n = 0.45 gives
    // 0.1 and n = 0.9 gives 0.8.
    double sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * std::abs(noise(x, y, seed + uint32_t(o) * 101u) * 2.0 - 1.0);
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

// Channels use the 0..255 scale and are not clamped, so intermediate colours may fall outside that
// range until toPixel.
struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t)}; }
Rgb add(Rgb a, double v) { return {a.r + v, a.g + v, a.b + v}; }
// Multiplies like tinted glass: 255 leaves a channel unchanged, and 200 combined with 128 gives
// 200 * 128 / 255 ≈ 100.4.
Rgb mul(Rgb a, Rgb b) { return {a.r * b.r / 255.0, a.g * b.g / 255.0, a.b * b.b / 255.0}; }

// The dither is added before rounding. A channel of 127.3 becomes 128 with dither +0.4 and 127
// with dither -0.4, so the average over many pixels stays near 127.3.
QRgb toPixel(Rgb c, double dither)
{
    auto ch = [dither](double v) { return std::clamp(int(std::lround(v + dither)), 0, 255); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// Fills the picture pixel by pixel. A dither under one level keeps smooth gradients from banding.
QImage shade(const std::function<Rgb(double, double)>& f, uint32_t seed)
{
    // Format_RGB32 stores one QRgb per pixel, which lets each scan line be written as an array.
    // One dither value is drawn per pixel, row by row, so the dither depends only on the seed.
    QImage img(W, H, QImage::Format_RGB32);
    Rng rng(seed);
    for (int y = 0; y < H; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x) line[x] = toPixel(f(x, y), rng.range(-0.5, 0.5));
    }
    return img;
}

// 1. Soft paper: cream with a faint cloudiness and a few pale fibres.
QImage paper()
{
    QImage img = shade(
        [](double x, double y) {
            // cloud shifts the cream by at most about ±7 levels, and the 2.5-pixel grain by at
            // most ±1.5.
            const double cloud = fbm(x / 180.0, y / 180.0, 4, 11) - 0.5;
            const double grain = noise(x / 2.5, y / 2.5, 12) - 0.5;
            return add(Rgb{243, 237, 223}, cloud * 14 + grain * 3);
        },
        1);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Uses a separate fixed seed, so the fibres fall in the same places on every run.
    Rng rng(101);
    for (int i = 0; i < 260; ++i) {
        QPainterPath path;
        double x = rng.range(0, W), y = rng.range(0, H), a = rng.range(0, 2 * Pi);
        path.moveTo(x, y);
        // Each fibre is a random walk of 4 to 9 steps of 6 pixels; the heading drifts up to half a
        // radian per step, so fibres bend gently.
        const int steps = 4 + int(rng.range(0, 6));
        for (int s = 0; s < steps; ++s) {
            a += rng.range(-0.5, 0.5);
            x += std::cos(a) * 6;
            y += std::sin(a) * 6;
            path.lineTo(x, y);
        }
        // About 60% of fibres are light and the rest darker; both are mostly transparent.
        const bool light = rng.uniform() < 0.6;
        p.setPen(QPen(light ? QColor(255, 252, 244, 70) : QColor(200, 188, 160, 40), rng.range(0.6, 1.2)));
        p.drawPath(path);
    }
    return img;
}

// 2. Linen: an even weave of slightly uneven warm threads.
QImage linen()
{
    return shade(
        [](double x, double y) {
            // A checkerboard of 4-pixel cells decides whether the vertical or the horizontal
            // thread lies on top, as in a plain weave.
            const double cell = 4.0;
            const int cx = int(x / cell), cy = int(y / cell);
            const bool warpOnTop = ((cx + cy) & 1) == 0;
            const double fx = (x - cx * cell) / cell, fy = (y - cy * cell) / cell;
            // Each thread varies in thickness along its length (slubs).
            const double warp = noise(cx * 0.9, y / 60.0, 21) - 0.5;
            // Threads are keyed by column or row index and change slowly along their length, so
            // neighbours differ while each thread varies gradually.
            const double weft = noise(x / 60.0, cy * 0.9, 22) - 0.5;
            // fx and fy run 0..1 inside the cell; sin(f * Pi) peaks mid-cell, which rounds each
            // visible strand.
            const double round = warpOnTop ? std::sin(fx * Pi) : std::sin(fy * Pi);
            // Slub noise gives ±5 and rounding gives 0..4; the -2 keeps the average near the base
            // colour.
            const double v = (warpOnTop ? warp : weft) * 10 + round * 4 - 2;
            const double tone = (fbm(x / 300.0, y / 300.0, 3, 23) - 0.5) * 10;
            return add(Rgb{224, 216, 198}, v + tone);
        },
        2);
}

// 3. Marble: pale stone with soft grey veins flowing across it.
QImage marble()
{
    return shade(
        [](double x, double y) {
            // Bending the plane before drawing straight bands gives veins that flow, not contours.
            const double qx = fbm(x / 300.0, y / 300.0, 4, 31) - 0.5;
            // Uses an offset position and another seed so x and y bend independently; each shifts
            // the plane by up to ±130 pixels.
            const double qy = fbm(x / 300.0 + 5.2, y / 300.0 + 1.3, 4, 34) - 0.5;
            const double wx = x + 260.0 * qx, wy = y + 260.0 * qy;
            const double crease = turbulence(wx / 90.0, wy / 90.0, 3, 35);
            // vein nears 1 only where the sine crosses zero. For example, |v| = 0.1 gives 0.9^12 ≈
            // 0.28 and |v| = 0.5 gives about 0.0002.
            const double v = std::sin((wx * 0.8 + wy * 0.5) / 55.0 + crease * 1.6);
            const double vein = std::pow(1.0 - std::abs(v), 12.0);
            // A crossing set of veins; the power of 30 makes them thinner still.
            const double v2 = std::sin((wx * 0.25 - wy * 0.7) / 38.0 + crease * 2.5);
            const double fine = std::pow(1.0 - std::abs(v2), 30.0);
            const double cloud = fbm(x / 400.0, y / 400.0, 3, 32) - 0.5;
            Rgb c = add(Rgb{238, 236, 232}, cloud * 12);
            // A further noise through smoothstep(0.3, 0.7) fades the main veins in and out by
            // region, applying at most half the grey.
            c = mix(c, Rgb{176, 178, 186}, vein * 0.5 * smoothstep(0.3, 0.7, fbm(wx / 200.0, wy / 200.0, 3, 36)));
            c = mix(c, Rgb{200, 194, 186}, fine * 0.3);
            return c;
        },
        3);
}

// 4. Pastel gradient: peach to lavender with a soft light in the middle.
QImage pastel()
{
    return shade(
        [](double x, double y) {
            // t is 0 at the top-left corner and 1 at the bottom-right, weighted 60% by x and 40%
            // by y.
            const double t = clamp01((x / W) * 0.6 + (y / H) * 0.4);
            // Two mixes meet at the middle colour when t = 0.5, forming a three-stop gradient.
            Rgb c = t < 0.5 ? mix(Rgb{250, 218, 198}, Rgb{236, 222, 226}, t * 2)
                            : mix(Rgb{236, 222, 226}, Rgb{206, 204, 238}, (t - 0.5) * 2);
            // Offsets are fractions of width and height, so the glow is stretched to the picture's
            // shape. At dx = 0.3 and dy = 0 it is exp(-0.45) ≈ 0.64, which means a 22% mix.
            const double dx = (x - W * 0.42) / W, dy = (y - H * 0.4) / H;
            const double glow = std::exp(-(dx * dx + dy * dy) * 5.0);
            return mix(c, Rgb{252, 248, 244}, glow * 0.35);
        },
        4);
}

// 5. Tiles: soft blue-grey hexagons with pale joints.
QImage hexTiles()
{
    QImage img(W, H, QImage::Format_RGB32);
    // This fill shows between the tiles as the joints.
    img.fill(QColor(236, 240, 244));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = 36;  // centre to corner
    // Neighbouring centres in a row are w ≈ 62.4 apart, rows are 1.5 r = 54 apart, and odd rows
    // shift by w / 2, so the tiles interlock.
    const double w = std::sqrt(3.0) * r;
    Rng rng(501);
    for (int row = -1; row * 1.5 * r < H + r; ++row) {
        for (int col = -1; col * w < W + w; ++col) {
            // Loops start at -1 and run past the far edges, so border tiles are drawn; (row & 1)
            // is 1 for row -1, so that row is offset too.
            const double cx = col * w + ((row & 1) ? w / 2 : 0);
            const double cy = row * 1.5 * r;
            QPolygonF hex;
            // Vertices start at 30°, so points face up and down. Drawing at r - 2 leaves a joint
            // gap around each tile.
            for (int k = 0; k < 6; ++k) {
                const double a = Pi / 6 + k * Pi / 3;
                hex << QPointF(cx + (r - 2.0) * std::cos(a), cy + (r - 2.0) * std::sin(a));
            }
            // int() truncates toward zero, so d runs from -5 to 5 with 0 about twice as likely.
            // The equal shift on all channels varies lightness, not hue.
            const int d = int(rng.range(-6, 6));
            QLinearGradient g(cx, cy - r, cx, cy + r);
            g.setColorAt(0, QColor(214 + d, 225 + d, 234 + d));
            g.setColorAt(1, QColor(200 + d, 212 + d, 224 + d));
            p.setPen(QPen(QColor(246, 248, 250), 1.2));
            p.setBrush(g);
            p.drawPolygon(hex);
        }
    }
    return img;
}

// 6. Wood: light maple boards with long flowing grain and staggered end joints.
QImage wood()
{
    return shade(
        [](double x, double y) {
            const double boardH = 128;
            const int board = int(y / boardH);
            // Each board is a run of planks of random length, each cut from its own piece of wood.
            const double offset = hash2(board, 7, 65) * 600;
            const double plankL = 620;
            const int plank = int((x + offset) / plankL);
            const double px = x + offset - plank * plankL;
            // There are at most three planks per board, since offset plus x stays below 1624, so
            // board * 31 + plank never repeats. It seeds each plank's grain and tone.
            const uint32_t piece = uint32_t(board * 31 + plank);
            const double warp = fbm(x / 420.0, y / 90.0, 4, 62 + piece);
            // The warp bends the grain by up to 90 pixels. The ring period is about 26 pixels (2π
            // × 4.2), and the fine one about 10.
            const double rings = std::sin((y + warp * 90.0) / 4.2);
            const double fineRings = std::sin((y + warp * 90.0) / 1.6);
            // Raising 0.5 + 0.5 sin to a power turns the smooth waves into narrow dark lines with
            // broad light gaps.
            const double grain = std::pow(0.5 + 0.5 * rings, 4.0) * 0.7 + std::pow(0.5 + 0.5 * fineRings, 6.0) * 0.15;
            const double streak = noise(x / 8.0, y / 1.5, 63) - 0.5;
            Rgb c = mix(Rgb{232, 208, 172}, Rgb{210, 178, 138}, grain);
            c = add(c, streak * 4 + (hash2(int(piece), 1, 64) - 0.5) * 12);
            const double fy = y - board * boardH;
            // The first 1.5 pixels from a board's top or a plank's left end are darkened as the
            // joint, and the next 1.5 are lightened.
            if (fy < 1.5 || px < 1.5) c = mix(c, Rgb{182, 152, 114}, 0.55);
            else if (fy < 3 || px < 3) c = add(c, 6);
            return c;
        },
        6);
}

// 7. Watercolour: a few pale washes on white paper, each a little darker at its rim.
QImage watercolour()
{
    struct Wash {
        double cx, cy, radius;
        Rgb colour;
        uint32_t seed;
    };
    const Wash washes[] = {
        {200, 190, 250, {190, 214, 236}, 71},
        {800, 210, 230, {242, 212, 210}, 72},
        {470, 560, 260, {204, 230, 206}, 73},
        {930, 650, 170, {240, 228, 190}, 74},
        {70, 690, 160, {220, 208, 236}, 75},
    };
    return shade(
        [&washes](double x, double y) {
            const double paperGrain = fbm(x / 3.0, y / 3.0, 2, 70) - 0.5;
            Rgb c = add(Rgb{248, 246, 240}, paperGrain * 4);
            for (const Wash& w : washes) {
                const double d = std::hypot(x - w.cx, y - w.cy) / w.radius;
                // d is measured in radii. shape is positive inside the wash, and noise moves the
                // edge between 0.6 and 1.4 radii; with the noise at 0.5, the edge lies at d = 1.
                const double shape = fbm(x / 170.0, y / 170.0, 5, w.seed) * 0.8 + 0.6 - d;
                const double m = smoothstep(0.0, 0.1, shape);
                // A narrow Gaussian around the edge darkens the rim; at shape = 0.05 it is already
                // exp(-3) ≈ 0.05. It is cut off below -0.015, so it barely spills outside.
                const double rim = std::exp(-shape * shape * 1200.0) * (shape > -0.015 ? 1 : 0);
                const double pigment = m * (0.45 + 0.25 * fbm(x / 45.0, y / 45.0, 3, w.seed + 10)) + rim * 0.2;
                // Each wash multiplies the current colour, so overlaps come out darker, like
                // layered glazes.
                c = mix(c, mul(c, w.colour), clamp01(pigment));
            }
            return c;
        },
        7);
}

// 8. Dots: pale mint with soft white dots in a staggered grid.
QImage dots()
{
    QImage img = shade(
        [](double x, double y) {
            const double t = y / H;
            return add(mix(Rgb{214, 236, 226}, Rgb{200, 226, 216}, t), (fbm(x / 250.0, y / 250.0, 3, 81) - 0.5) * 6);
        },
        8);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Rows are half a step apart and odd rows shift by half a step, forming a diagonal lattice.
    // Starting at 0 cuts through the dots on the top and left edges.
    const double step = 48;
    for (int row = 0; row * step / 2 < H + step; ++row) {
        for (int col = 0; col * step < W + step; ++col) {
            const double cx = col * step + ((row & 1) ? step / 2 : 0);
            const double cy = row * step / 2;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(170, 200, 188, 60));
            // A faint disc offset down and to the right is drawn first as the shadow.
            p.drawEllipse(QPointF(cx + 1.2, cy + 1.6), 8.5, 8.5);
            // The gradient centre sits 2 pixels up and to the left, which places the highlight
            // there.
            QRadialGradient g(cx - 2, cy - 2, 10);
            g.setColorAt(0, QColor(252, 255, 253));
            g.setColorAt(1, QColor(232, 246, 240));
            p.setBrush(g);
            p.drawEllipse(QPointF(cx, cy), 8.5, 8.5);
        }
    }
    return img;
}

// 9. Waves: layered bands of soft blue like a calm sea.
QImage waves()
{
    return shade(
        [](double x, double y) {
            Rgb c = mix(Rgb{226, 240, 248}, Rgb{196, 222, 238}, y / H);
            const int bands = 9;
            for (int b = 0; b < bands; ++b) {
                // Band 0 rests about 51 pixels down and band 8 about 734. Lower bands have larger
                // amplitude and longer wavelength, and each band has its own phase.
                const double base = (b + 0.6) * H / bands;
                const double amp = 14 + b * 1.5;
                const double wl = 170 + b * 23;
                const double phase = b * 1.7;
                const double crest = base + amp * std::sin(x / wl * 2 * Pi + phase)
                                     + 6 * std::sin(x / (wl * 0.37) * 2 * Pi + phase * 2.3);
                // Bands are applied in order, so each lower band paints over those above it.
                if (y > crest) {
                    const double depth = y - crest;
                    const double tint = 0.10 + 0.05 * (b % 3);
                    // The tint eases in over the first 40 pixels and falls to 1/e at 260. Its
                    // strength cycles through 0.10, 0.15 and 0.20.
                    c = mix(c, Rgb{170, 204, 228}, tint * smoothstep(0, 40, depth) * std::exp(-depth / 260.0));
                    // Foam just under the crest: 55% white at the crest, about 20% at 2.5 pixels
                    // down, and almost none by 10.
                    c = mix(c, Rgb{246, 252, 255}, 0.55 * std::exp(-depth / 2.5));
                }
            }
            return c;
        },
        9);
}

// 10. Clouds: a light sky with soft white clouds.
QImage clouds()
{
    return shade(
        [](double x, double y) {
            Rgb sky = mix(Rgb{176, 206, 236}, Rgb{226, 238, 248}, std::pow(y / H, 0.8));
            // Noise stretched horizontally (300 against 170) makes the cloud banks wider than they
            // are tall.
            const double n = fbm(x / 300.0 + 3.1, y / 170.0, 6, 101);
            const double cover = smoothstep(0.47, 0.72, n);
            // Samples the same noise about 10 pixels higher, so dense cloud just above a point
            // shades it.
            const double shadow = smoothstep(0.55, 0.85, fbm(x / 300.0 + 3.1, y / 170.0 - 0.06, 6, 101));
            Rgb cloud = mix(Rgb{252, 252, 254}, Rgb{224, 230, 240}, shadow * 0.6);
            // A trace of sky stays visible even through the thickest cloud.
            return mix(sky, cloud, cover * 0.92);
        },
        10);
}

// 11. Diamonds: soft rose harlequin with fine stitched diagonals.
QImage diamonds()
{
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(QColor(240, 222, 222));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Rows are half a diamond's height apart and odd rows shift by half its width, so the diamonds
    // tile without gaps.
    const double dw = 96, dh = 128;
    for (int row = -1; row * dh / 2 < H + dh; ++row) {
        for (int col = -1; col * dw < W + dw; ++col) {
            const double cx = col * dw + ((row & 1) ? dw / 2 : 0);
            const double cy = row * dh / 2;
            QPolygonF d;
            d << QPointF(cx, cy - dh / 2) << QPointF(cx + dw / 2, cy) << QPointF(cx, cy + dh / 2)
              << QPointF(cx - dw / 2, cy);
            const bool dark = ((row & 1) == 0);
            p.setPen(Qt::NoPen);
            p.setBrush(dark ? QColor(230, 206, 210) : QColor(242, 226, 226));
            p.drawPolygon(d);
        }
    }
    QPen stitch(QColor(250, 242, 240), 1.3, Qt::DashLine);
    p.setPen(stitch);
    // k matches the sides' horizontal run per unit of height, so stitches run parallel to them.
    // Starting 2H before the picture and ending 2H after it covers the whole picture with lines.
    for (double s = -H * 2; s < W + H * 2; s += dw) {
        const double k = dw / dh;
        p.drawLine(QPointF(s, 0), QPointF(s + H * k, H));
        p.drawLine(QPointF(s, 0), QPointF(s - H * k, H));
    }
    return img;
}

// 12. Sand: warm sand with gentle wind ripples.
QImage sand()
{
    return shade(
        [](double x, double y) {
            // The phase shifts by up to 10 radians, more than one period, so the ripples wander.
            const double warp = fbm(x / 200.0, y / 200.0, 4, 121) * 10.0;
            // Ripples are about 69 pixels apart (2π × 11) and tilted slightly by x / 70.
            const double ripple = std::sin(y / 11.0 + x / 70.0 + warp);
            const double sharp = std::pow(0.5 + 0.5 * ripple, 3.0);
            const double grain = noise(x / 1.8, y / 1.8, 122) - 0.5;
            Rgb c = mix(Rgb{236, 220, 188}, Rgb{220, 198, 160}, sharp * 0.55);
            c = add(c, (fbm(x / 350.0, y / 350.0, 3, 123) - 0.5) * 12 + grain * 3);
            return c;
        },
        12);
}

// 13. Parchment: warm, slightly mottled sheet with gently darker edges.
QImage parchment()
{
    return shade(
        [](double x, double y) {
            const double blotch = fbm(x / 140.0, y / 140.0, 5, 131);
            // dx and dy run from -1 to 1 edge to edge. The 0.9 weight on x makes the darkening
            // reach less far in from the sides.
            const double dx = (x - W / 2.0) / (W / 2.0), dy = (y - H / 2.0) / (H / 2.0);
            // The centre gives 0, the middle of a side about 0.41, and a corner about 0.98.
            const double vignette = smoothstep(0.55, 1.45, std::sqrt(dx * dx * 0.9 + dy * dy));
            Rgb c = mix(Rgb{244, 233, 206}, Rgb{230, 212, 176}, smoothstep(0.4, 0.85, blotch) * 0.55);
            c = mix(c, Rgb{212, 188, 146}, vignette * 0.5);
            return add(c, (noise(x / 2.0, y / 2.0, 132) - 0.5) * 3);
        },
        13);
}

// 14. Mosaic: muted pastel stones set in light grout.
QImage mosaic()
{
    const double cell = 104;
    // Seeds sit one per 104-pixel cell on a grid that reaches one cell past the picture on every
    // side, so the 3 × 3 search stays in the array; cols is 12 and rows is 10.
    const int cols = int(W / cell) + 3, rows = int(H / cell) + 3;
    struct Seed {
        double x, y;
        Rgb colour;
    };
    std::vector<Seed> seeds;
    Rng rng(141);
    const Rgb palette[] = {{228, 220, 232}, {218, 228, 236}, {222, 234, 220}, {238, 228, 214},
                           {238, 222, 222}, {230, 230, 218}, {220, 224, 238}};
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const Rgb c = palette[rng.next() % 7];
            // Each seed lies 15% to 85% across its own cell. The braced list is evaluated left to
            // right, so the generator calls happen in a fixed order.
            seeds.push_back({(i - 1 + rng.range(0.15, 0.85)) * cell, (j - 1 + rng.range(0.15, 0.85)) * cell,
                             add(c, rng.range(-3, 3))});
        }
    return shade(
        [&seeds, cols, cell](double x, double y) {
            // The +1 accounts for the extra leading cell. The search covers this cell and its
            // eight neighbours.
            const int ci = int(x / cell) + 1, cj = int(y / cell) + 1;
            // d1 and d2 hold the nearest and second-nearest distances; 1e9 exceeds any real
            // distance.
            double d1 = 1e9, d2 = 1e9;
            const Seed* best = nullptr;
            for (int j = cj - 1; j <= cj + 1; ++j)
                for (int i = ci - 1; i <= ci + 1; ++i) {
                    const Seed& s = seeds[size_t(j * cols + i)];
                    const double d = std::hypot(x - s.x, y - s.y);
                    if (d < d1) {
                        d2 = d1;
                        d1 = d;
                        best = &s;
                    } else if (d < d2) {
                        d2 = d;
                    }
                }
            // edge falls toward 0 on the border between two stones.
            const double edge = d2 - d1;  // about twice the distance to the joint
            // Stones darken by 0.04 per pixel away from their seed, for example 2 levels at 50
            // pixels.
            Rgb c = add(best->colour, (fbm(x / 30.0, y / 30.0, 3, 142) - 0.5) * 6 - d1 * 0.04);
            // Grout is full below an edge of 2 and absent above 4.5.
            const double grout = 1.0 - smoothstep(2.0, 4.5, edge);
            return mix(c, Rgb{246, 244, 240}, grout);
        },
        14);
}

// 15. Chevrons: soft sage zigzag stripes.
QImage chevrons()
{
    return shade(
        [](double x, double y) {
            const double period = 64;
            const double tooth = 48;
            // tri is 48 at multiples of 96 and 0 halfway between them; for example, x = 24 gives
            // 24.
            const double tri = std::abs(std::fmod(x, 2 * tooth) - tooth);  // 0..tooth
            // Shifting y by 0.9 × tri bends the stripes into zigzags. Adding whole periods leaves
            // the remainder unchanged.
            const double v = std::fmod(y + tri * 0.9 + 1000 * period, period) / period;
            // The stripe fills v from 0.5 to 0.96 of each 64-pixel period, with soft sides about
            // 2.5 pixels wide.
            const double band = smoothstep(0.46, 0.5, v) - smoothstep(0.96, 1.0, v);
            Rgb c = mix(Rgb{222, 232, 216}, Rgb{204, 220, 200}, band);
            const double cloth = (fbm(x / 200.0, y / 200.0, 3, 151) - 0.5) * 8;
            return add(c, cloth);
        },
        15);
}

// 16. Soft lights: a lilac haze with out-of-focus circles.
QImage softLights()
{
    QImage img = shade(
        [](double x, double y) {
            const double t = clamp01(x / W * 0.5 + y / H * 0.5);
            return mix(Rgb{236, 226, 246}, Rgb{214, 206, 236}, t);
        },
        16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(161);
    const QColor tints[] = {QColor(255, 255, 255), QColor(250, 226, 240), QColor(220, 232, 252)};
    // Centres may lie up to 40 pixels outside the picture, so discs also enter from the borders.
    for (int i = 0; i < 70; ++i) {
        const double r = rng.range(18, 110);
        const QPointF c(rng.range(-40, W + 40), rng.range(-40, H + 40));
        QColor tint = tints[rng.next() % 3];
        const int alpha = int(rng.range(40, 90));
        // The colour stays flat to 80% of the radius and fades to transparent at the rim. Opacity
        // ranges from 40 to 89.
        QRadialGradient g(c, r);
        tint.setAlpha(alpha);
        g.setColorAt(0, tint);
        g.setColorAt(0.8, tint);
        tint.setAlpha(0);
        g.setColorAt(1, tint);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    return img;
}

// The splash: the program's name, version and maker on deep ink blue, with a page and a quill.
QImage splash()
{
    const int sw = 480, sh = 300;
    // The opaque background fill covers every pixel before anything else is drawn.
    QImage img(sw, sh, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient bg(0, 0, sw, sh);
    bg.setColorAt(0, QColor(28, 42, 78));
    bg.setColorAt(1, QColor(52, 74, 122));
    p.fillRect(img.rect(), bg);
    QRadialGradient glow(QPointF(130, 140), 220);
    glow.setColorAt(0, QColor(255, 255, 255, 38));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(img.rect(), glow);
    p.setPen(QPen(QColor(214, 190, 130, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8.5, 8.5, sw - 17, sh - 17), 6, 6);

    // The page, slightly turned, with a folded corner and written lines.
    p.save();
    // Moves the origin to the page centre and turns it 8 degrees; save() and restore() keep the
    // turn from affecting later drawing.
    p.translate(94, 154);
    p.rotate(-8);
    const QRectF page(-62, -84, 124, 168);
    const double fold = 22;
    // The outline leaves out a fold-sized triangle at the top right, which is drawn below as the
    // flap.
    QPainterPath sheet;
    sheet.moveTo(page.topLeft());
    sheet.lineTo(page.right() - fold, page.top());
    sheet.lineTo(page.right(), page.top() + fold);
    sheet.lineTo(page.bottomRight());
    sheet.lineTo(page.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The same outline, shifted in translucent black and drawn first, forms the shadow.
    p.drawPath(sheet.translated(5, 6));
    QLinearGradient paperGrad(page.topLeft(), page.bottomRight());
    paperGrad.setColorAt(0, QColor(252, 248, 236));
    paperGrad.setColorAt(1, QColor(234, 224, 198));
    p.setBrush(paperGrad);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    p.setBrush(QColor(214, 200, 166));
    p.drawPath(corner);
    p.setPen(QPen(QColor(120, 140, 180, 150), 1.2));
    // Lines are 14 apart, with lengths cycling 92, 82, 72 and a short final 50. The last line is
    // at y = 66, inside the page's bottom at 84.
    for (int i = 0; i < 9; ++i) {
        const double y = page.top() + 38 + i * 14;
        const double len = (i == 8) ? 50 : 92 - (i % 3) * 10;
        p.drawLine(QPointF(page.left() + 14, y), QPointF(page.left() + 14 + len, y));
    }
    p.restore();

    // The quill: a curved feather crossing the page, its nib resting on the last line.
    p.save();
    p.translate(128, 224);
    // A turn of -62 degrees points the quill's local x axis up and to the right, from the nib
    // along the shaft.
    p.rotate(-62);
    // Two curves close the vane between x = 18 and 196; the negative-y side bulges further.
    QPainterPath vane;
    vane.moveTo(18, 0);
    vane.cubicTo(40, -20, 120, -26, 196, -4);
    vane.cubicTo(150, 4, 80, 14, 18, 0);
    QLinearGradient feather(18, 0, 196, 0);
    feather.setColorAt(0, QColor(250, 246, 236));
    feather.setColorAt(1, QColor(226, 214, 186));
    p.setPen(QPen(QColor(190, 176, 140), 1.0));
    p.setBrush(feather);
    p.drawPath(vane);
    p.setPen(QPen(QColor(184, 168, 128, 200), 0.8));
    // Barb length follows a sine along the vane, longest mid-way: up to 17 on one side and 8 on
    // the other.
    for (int i = 0; i < 16; ++i) {
        const double t = 30 + i * 10.5;
        p.drawLine(QPointF(t, -1), QPointF(t + 12, -std::sin((t - 18) / 178.0 * Pi) * 17));
        p.drawLine(QPointF(t, 1), QPointF(t + 10, std::sin((t - 18) / 178.0 * Pi) * 8));
    }
    p.setPen(QPen(QColor(170, 150, 110), 1.6));
    p.drawLine(QPointF(4, 0), QPointF(200, -3));
    QPainterPath nib;
    // The nib's point is at x = -8, just past the painter's origin.
    nib.moveTo(-8, 0);
    nib.lineTo(6, -2.6);
    nib.lineTo(6, 2.6);
    nib.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(212, 176, 92));
    p.drawPath(nib);
    p.restore();

    // The words.
    QFont title;
    // The first family found on the system is used.
    title.setFamilies({"P052", "C059", "DejaVu Serif"});
    title.setPixelSize(58);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    // A translucent black copy offset by (2, 3) is drawn first as the shadow.
    p.setPen(QColor(0, 0, 0, 90));
    const QRectF words(210, 70, 250, 80);
    p.drawText(words.translated(2, 3), Qt::AlignCenter, "Quillory");
    p.setPen(QColor(248, 236, 204));
    p.drawText(words, Qt::AlignCenter, "Quillory");

    p.setPen(QPen(QColor(214, 190, 130), 1.2));
    p.drawLine(QPointF(262, 154), QPointF(408, 154));

    QFont version;
    version.setFamilies({"P052", "C059", "DejaVu Serif"});
    version.setPixelSize(20);
    p.setFont(version);
    p.setPen(QColor(232, 222, 196));
    p.drawText(QRectF(210, 160, 250, 30), Qt::AlignCenter, "Version 5.0");

    QFont maker;
    maker.setFamilies({"Nimbus Sans", "DejaVu Sans"});
    maker.setPixelSize(14);
    maker.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(maker);
    p.setPen(QColor(200, 206, 224));
    p.drawText(QRectF(210, 238, 250, 24), Qt::AlignCenter, "Quillory Software");
    // Ending the painter finishes all drawing before conversion, which drops the alpha channel.
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv)
{
    // A QGuiApplication must exist before painting text with fonts.
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    // mkpath creates parent directories too. Its result is unchecked, so a failure shows up as a
    // failed save.
    QDir().mkpath(out + "/wallpapers");
    QDir().mkpath(out + "/art");

    // This order fixes the file numbers: paper becomes WP1.jpg and softLights WP16.jpg.
    const std::function<QImage()> makers[] = {paper,   linen,     marble,   pastel, hexTiles, wood,
                                              watercolour, dots,  waves,    clouds, diamonds, sand,
                                              parchment,   mosaic, chevrons, softLights};
    int n = 1;
    for (const auto& make : makers) {
        const QString file = QStringLiteral("%1/wallpapers/WP%2.jpg").arg(out).arg(n++);
        // Pictures are saved at JPEG quality 85. The first failed save exits with 1 and leaves the
        // earlier files in place.
        if (!make().save(file, "JPG", 85)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    // Raw pixels: the splash is shown while the user waits, and draws them where they lie in the
    // program (stored uncompressed), with no image reader to start.
    const QString file = out + "/art/splash.ppm";
    // The program returns 0 only when all seventeen files have been written.
    if (!splash().save(file, "PPM")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
