// Paints the program's 27 pictures into the folder given as the one argument:
//   QT_QPA_PLATFORM=offscreen paint_pictures assets
// Every random choice comes from fixed seeds, so the same fonts give the same files.
#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QRawFont>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace {

// Draws star charts, zodiac glyphs and lettering with QPainter into in-memory images, which main
// then saves as BMP or JPEG. The tables come first: each Sign joins a star chart, a colour set and
// layout sizes, and profile and fortune turn one Sign into one picture each, while opening, menu
// and credits paint fixed scenes. All five build on the same small helpers for sky, stars, glow
// and text. These helpers share the caller's painter and leave their own pen and brush in it, so a
// caller sets both again before drawing shapes itself. A random generator is passed by reference,
// so the order and number of draws decide every later star.
const QString glyphFamily = QStringLiteral("DejaVu Sans");
// Used for the Chinese title and sign names; the other family draws the zodiac glyphs and the
// Latin names. Both must be spelled as the font reports itself, because hasFont compares the names
// exactly.
const QString kaiFamily = QStringLiteral("AR PL UKai TW");

// A star of a chart: right ascension in hours, declination in degrees, visual magnitude.
struct Star {
    // Decimal hours, which may pass 24 for a chart that crosses 0h. project only looks at
    // differences between stars, so any continuous count works.
    double ra = 0;
    double dec = 0;
    // Smaller means brighter; paintChart turns it into radius and halo.
    double mag = 0;
};

// The minutes are a double, so the division keeps the fraction: ra(2, 50.0) is 2.833. Hours of 24
// and more are passed through unchanged.
constexpr double ra(int hours, double minutes)
{
    return hours + minutes / 60;
}

// Lines as chains of star indices; -1 lifts the pen.
struct Constellation {
    // Both spans only point at their arrays, so these must outlive the chart; the static tables
    // below do. A star that no line names is still drawn.
    std::span<const Star> stars;
    // Each index must be below the number of stars, as paintChart looks it up unchecked.
    // Reordering a star table means renumbering its lines.
    std::span<const int> lines;
};

// clang-format off
// 41 Ari, Hamal, Sheratan, Mesarthim
constexpr Star ariesStars[] = {
    {ra(2, 50.0), 27.26, 3.6}, {ra(2, 7.2), 23.46, 2.0}, {ra(1, 54.6), 20.81, 2.6}, {ra(1, 53.5), 19.29, 3.9}};
// Four indices in one chain give three segments: 0-1, 1-2 and 2-3.
constexpr int ariesLines[] = {0, 1, 2, 3};

// Aldebaran, Elnath, zeta, theta2, gamma, delta1, epsilon, lambda, omicron, xi; the Pleiades
constexpr Star taurusStars[] = {
    {ra(4, 35.9), 16.51, 0.9}, {ra(5, 26.3), 28.61, 1.7}, {ra(5, 37.6), 21.14, 3.0}, {ra(4, 28.7), 15.87, 3.4},
    {ra(4, 19.8), 15.63, 3.7}, {ra(4, 22.9), 17.54, 3.8}, {ra(4, 28.6), 19.18, 3.5}, {ra(4, 0.7), 12.49, 3.4},
    {ra(3, 24.8), 9.03, 3.6},  {ra(3, 27.2), 9.73, 3.7},
    {ra(3, 47.5), 24.11, 2.9}, {ra(3, 49.2), 24.05, 3.6}, {ra(3, 44.9), 24.11, 3.7}, {ra(3, 45.8), 24.37, 3.9},
    {ra(3, 46.3), 23.95, 4.2}, {ra(3, 45.2), 24.47, 4.3}};
// The Pleiades, indices 10 to 15, stand in no chain and so appear as a loose cluster.
constexpr int taurusLines[] = {2, 0, 3, 4, 5, 6, 1, -1, 4, 7, 8, 9};

// Castor, Pollux, Alhena, Mebsuta, Tejat, Propus, Mekbuda, Wasat, kappa, iota, tau, theta, xi, lambda, nu
constexpr Star geminiStars[] = {
    {ra(7, 34.6), 31.89, 1.6}, {ra(7, 45.3), 28.03, 1.1}, {ra(6, 37.7), 16.40, 1.9}, {ra(6, 43.9), 25.13, 3.0},
    {ra(6, 22.9), 22.51, 2.9}, {ra(6, 14.9), 22.51, 3.3}, {ra(7, 4.1), 20.57, 3.9},  {ra(7, 20.1), 21.98, 3.5},
    {ra(7, 44.4), 24.40, 3.6}, {ra(7, 25.7), 27.80, 3.8}, {ra(7, 11.1), 30.25, 4.4}, {ra(6, 52.8), 33.96, 3.6},
    {ra(6, 45.3), 12.90, 3.4}, {ra(7, 18.1), 16.54, 3.6}, {ra(6, 29.0), 20.21, 4.1}};
// A branch needs its starting star named again after the -1, as with 10, 3, 0, 1 and 7 here.
constexpr int geminiLines[] = {0, 10, 3, 4, 5, -1, 10, 11, -1, 3, 14, -1, 0, 1, -1, 1, 8, -1, 1, 9, 10,
                               -1, 1, 7, 6, 2, -1, 7, 13, 12};

// Acubens, Altarf, Asellus Australis, Asellus Borealis, iota; the Beehive
constexpr Star cancerStars[] = {
    {ra(8, 58.5), 11.86, 4.3}, {ra(8, 16.5), 9.19, 3.5}, {ra(8, 44.7), 18.15, 3.9}, {ra(8, 43.3), 21.47, 4.7},
    {ra(8, 46.7), 28.76, 4.0},
    {ra(8, 40.4), 19.50, 6.0}, {ra(8, 39.9), 19.85, 6.0}, {ra(8, 40.9), 19.90, 6.0}, {ra(8, 39.5), 19.35, 6.0},
    {ra(8, 41.3), 19.60, 6.0}, {ra(8, 40.2), 20.15, 6.0}};
// The Beehive stars, from index 5 on, are in no chain. Their magnitude of 6.0 puts them at the
// lower brightness limit in paintChart.
constexpr int cancerLines[] = {1, 2, 0, -1, 2, 3, 4};

// Regulus, eta, Algieba, Adhafera, Rasalas, epsilon, Zosma, Chertan, Denebola
constexpr Star leoStars[] = {
    {ra(10, 8.4), 11.97, 1.4}, {ra(10, 7.3), 16.76, 3.5}, {ra(10, 20.0), 19.84, 2.0},
    {ra(10, 16.7), 23.42, 3.4}, {ra(9, 52.8), 26.01, 3.9}, {ra(9, 45.9), 23.77, 3.0},
    {ra(11, 14.1), 20.52, 2.6}, {ra(11, 14.2), 15.43, 3.3}, {ra(11, 49.1), 14.57, 2.1}};
constexpr int leoLines[] = {0, 1, 2, 3, 4, 5, -1, 2, 6, 8, 7, 0, -1, 6, 7};

// Spica, Porrima, delta, Vindemiatrix, Heze, Zavijava, Zaniah, theta, iota, mu, tau, 109 Vir
constexpr Star virgoStars[] = {
    {ra(13, 25.2), -11.16, 1.0}, {ra(12, 41.7), -1.45, 2.7}, {ra(12, 55.6), 3.40, 3.4}, {ra(13, 2.2), 10.96, 2.8},
    {ra(13, 34.7), -0.60, 3.4},  {ra(11, 50.7), 1.76, 3.6},  {ra(12, 19.9), -0.67, 3.9}, {ra(13, 9.9), -5.54, 4.4},
    {ra(14, 16.0), -6.00, 4.1},  {ra(14, 43.1), -5.66, 3.9}, {ra(14, 1.6), 1.54, 4.3},  {ra(14, 46.2), 1.89, 3.7}};
constexpr int virgoLines[] = {5, 6, 1, 2, 3, -1, 1, 7, 0, 8, 9, -1, 2, 4, 10, 11};

// Zubenelgenubi, Zubeneschamali, sigma, gamma, upsilon, tau
constexpr Star libraStars[] = {
    {ra(14, 50.9), -16.04, 2.8}, {ra(15, 17.0), -9.38, 2.6}, {ra(15, 4.1), -25.28, 3.3},
    {ra(15, 35.5), -14.79, 3.9}, {ra(15, 37.0), -28.13, 3.6}, {ra(15, 38.7), -29.78, 3.7}};
// Coming back to 0 within the first chain closes the triangle 0-1-3; the second chain then hangs 4
// and 5 from 3.
constexpr int libraLines[] = {2, 0, 1, 3, 0, -1, 3, 4, 5};

// Antares, sigma, tau, Dschubba, Acrab, pi, rho, epsilon, mu1, zeta2, eta, Sargas, iota1, kappa, Shaula, Lesath
constexpr Star scorpioStars[] = {
    {ra(16, 29.4), -26.43, 1.0}, {ra(16, 21.2), -25.59, 2.9}, {ra(16, 35.9), -28.22, 2.8}, {ra(16, 0.3), -22.62, 2.3},
    {ra(16, 5.4), -19.81, 2.6},  {ra(15, 58.9), -26.11, 2.9}, {ra(15, 56.9), -29.21, 3.9}, {ra(16, 50.2), -34.29, 2.3},
    {ra(16, 51.9), -38.05, 3.0}, {ra(16, 54.6), -42.36, 3.6}, {ra(17, 12.2), -43.24, 3.3}, {ra(17, 37.3), -43.00, 1.9},
    {ra(17, 47.6), -40.13, 3.0}, {ra(17, 42.5), -39.03, 2.4}, {ra(17, 33.6), -37.10, 1.6}, {ra(17, 30.8), -37.30, 2.7}};
constexpr int scorpioLines[] = {4, 3, 5, 6, -1, 3, 1, 0, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Kaus Australis, Kaus Media, Kaus Borealis, phi, Nunki, tau, Ascella, Alnasl, eta, pi, mu: the Teapot
constexpr Star sagittariusStars[] = {
    {ra(18, 24.2), -34.38, 1.8}, {ra(18, 21.0), -29.83, 2.7}, {ra(18, 28.0), -25.42, 2.8}, {ra(18, 45.7), -26.99, 3.2},
    {ra(18, 55.3), -26.30, 2.1}, {ra(19, 6.9), -27.67, 3.3},  {ra(19, 2.6), -29.88, 2.6},  {ra(18, 5.8), -30.42, 3.0},
    {ra(18, 17.6), -36.76, 3.1}, {ra(19, 9.8), -21.02, 2.9},  {ra(18, 13.8), -21.06, 3.9}};
constexpr int sagittariusLines[] = {7, 1, 0, 7, -1, 1, 2, 3, 1, -1, 3, 4, 5, 6, 3, -1, 0, 6, -1, 4, 9, -1, 2, 10,
                                    -1, 0, 8};

// Algedi, Dabih, psi, omega, zeta, Nashira, Deneb Algedi, theta, iota, epsilon
constexpr Star capricornStars[] = {
    {ra(20, 18.1), -12.54, 3.6}, {ra(20, 21.0), -14.78, 3.1}, {ra(20, 46.1), -25.27, 4.1}, {ra(20, 51.8), -26.92, 4.1},
    {ra(21, 26.7), -22.41, 3.7}, {ra(21, 40.1), -16.66, 3.7}, {ra(21, 47.0), -16.13, 2.9}, {ra(21, 5.9), -17.23, 4.1},
    {ra(21, 22.2), -16.83, 4.3}, {ra(21, 37.1), -19.47, 4.6}};
// One chain is enough: it enters the outline from 0 at star 1, runs round it and closes on 1.
constexpr int capricornLines[] = {0, 1, 2, 3, 4, 9, 6, 5, 8, 7, 1};

// Sadalsuud, Sadalmelik, theta, Sadachbia, zeta, eta, pi, lambda, Skat, Albali, tau, 88, phi, psi1, 98 Aqr
constexpr Star aquariusStars[] = {
    {ra(21, 31.6), -5.57, 2.9},  {ra(22, 5.8), -0.32, 3.0},   {ra(22, 16.8), -7.78, 4.2}, {ra(22, 21.7), -1.39, 3.8},
    {ra(22, 28.8), -0.02, 3.7},  {ra(22, 35.4), -0.12, 4.0},  {ra(22, 25.3), 1.38, 4.7},  {ra(22, 52.6), -7.58, 3.7},
    {ra(22, 54.6), -15.82, 3.3}, {ra(20, 47.7), -9.50, 3.8},  {ra(22, 49.6), -13.59, 4.0}, {ra(23, 9.4), -21.17, 3.7},
    {ra(23, 14.3), -6.05, 4.2},  {ra(23, 15.9), -9.09, 4.2},  {ra(23, 23.0), -20.10, 4.0}};
constexpr int aquariusLines[] = {9, 0, 1, 3, 4, 5, -1, 4, 6, -1, 1, 2, 7, 12, -1, 7, 10, 8, 11, -1, 12, 13, 14};

// Alrescha, nu, mu, epsilon, delta, omega, iota, theta, gamma, kappa, lambda, omicron, eta, chi, phi, upsilon,
// tau, 7 Psc; past 0h the hours run on from 24 so that the chart does not wrap
constexpr Star piscesStars[] = {
    {ra(26, 2.0), 2.76, 3.8},  {ra(25, 41.4), 5.49, 4.4},  {ra(25, 30.2), 6.14, 4.8},  {ra(25, 2.9), 7.89, 4.3},
    {ra(24, 48.7), 7.59, 4.4}, {ra(23, 59.3), 6.86, 4.0},  {ra(23, 40.0), 5.63, 4.1},  {ra(23, 28.0), 6.38, 4.3},
    {ra(23, 17.2), 3.28, 3.7}, {ra(23, 27.0), 1.26, 4.9},  {ra(23, 42.0), 1.78, 4.5},  {ra(25, 45.4), 9.16, 4.3},
    {ra(25, 31.5), 15.35, 3.6}, {ra(25, 11.5), 21.03, 4.7}, {ra(25, 13.7), 24.58, 4.7}, {ra(25, 19.5), 27.26, 4.8},
    {ra(25, 11.7), 30.09, 4.5}, {ra(23, 20.3), 5.38, 5.0}};
// Two closed figures hang on the chains: the ring that starts and ends at 6, and the small
// triangle 14-16-15. Star 5 at 23h59.3 and star 4, written as 24h48.7, lie 0.8 hours apart;
// written as 0h48.7 the gap would be 23.2 hours and would flatten the chart.
constexpr int piscesLines[] = {0, 1, 2, 3, 4, 5, 6, -1, 6, 7, 17, 8, 9, 10, 6, -1, 0, 11, 12, 13, 14, 16, 15, 14};
// clang-format on

struct Colours {
    // Written without alpha bits, which does no harm because QColor's QRgb constructor ignores
    // them and makes the colour opaque.
    QRgb top;    // sky at the top
    QRgb bottom; // sky at the bottom
    QRgb accent; // lines, glyph and glow
};

// All that differs between the signs' pictures. main walks the table in order and hands out seeds
// as it goes, so moving or inserting a row changes the star fields of the rows after it.
struct Sign {
    // Start of both file names, to which main adds "-profile.jpg" or "-fortune.jpg".
    const char *stem;
    char16_t glyph;
    // Null-terminated UTF-16, drawn in the Kai face at the foot of the profile picture.
    const char16_t *name;
    const char *latin;
    Constellation chart;
    Colours colours;
    // Size of the whole fortune picture in pixels; openSky is given in the same pixels and has to
    // lie inside it.
    QSize fortune;
    // The profile's width is fixed at 100. Heights here are 120 or 125, and profile() gives the
    // surplus over 120 to its layout.
    int profileHeight;
    // The sky that the fortune screen leaves uncovered: right of its back button, below its text.
    QRect openSky;
};

// Colours by element: fire warm, earth green, air blue, water sea-green.
constexpr Colours fire{0x1c0b24, 0x5c2536, 0xffc08a};
constexpr Colours earth{0x09181b, 0x2b4834, 0xd2ecaa};
constexpr Colours air{0x0b0f30, 0x39488a, 0xc4d8ff};
constexpr Colours water{0x05122a, 0x0e4a5c, 0x98ece6};

// clang-format off
const Sign signs[] = {
    {"capricorn", u'\u2651', u"魔羯座", "CAPRICORNUS", {capricornStars, capricornLines}, earth, {1024, 768}, 120, {245, 395, 445, 182}},
    {"aquarius", u'\u2652', u"水瓶座", "AQUARIUS", {aquariusStars, aquariusLines}, air, {800, 600}, 120, {292, 340, 413, 203}},
    {"pisces", u'\u2653', u"雙魚座", "PISCES", {piscesStars, piscesLines}, water, {1024, 768}, 120, {252, 420, 446, 162}},
    {"aries", u'\u2648', u"牡羊座", "ARIES", {ariesStars, ariesLines}, fire, {1024, 768}, 120, {356, 332, 363, 240}},
    {"taurus", u'\u2649', u"金牛座", "TAURUS", {taurusStars, taurusLines}, earth, {1024, 768}, 125, {276, 340, 439, 228}},
    {"gemini", u'\u264A', u"雙子座", "GEMINI", {geminiStars, geminiLines}, air, {1024, 768}, 120, {252, 316, 438, 261}},
    {"cancer", u'\u264B', u"巨蟹座", "CANCER", {cancerStars, cancerLines}, water, {1024, 768}, 120, {252, 356, 454, 200}},
    {"leo", u'\u264C', u"獅子座", "LEO", {leoStars, leoLines}, fire, {1024, 768}, 125, {300, 372, 391, 216}},
    {"virgo", u'\u264D', u"處女座", "VIRGO", {virgoStars, virgoLines}, earth, {1024, 768}, 120, {284, 372, 417, 202}},
    {"libra", u'\u264E', u"天秤座", "LIBRA", {libraStars, libraLines}, air, {800, 600}, 120, {268, 412, 448, 145}},
    {"scorpio", u'\u264F', u"天蠍座", "SCORPIUS", {scorpioStars, scorpioLines}, water, {1024, 768}, 120, {244, 284, 448, 267}},
    {"sagittarius", u'\u2650', u"射手座", "SAGITTARIUS", {sagittariusStars, sagittariusLines}, fire, {1024, 768}, 120, {300, 340, 401, 238}},
};
// clang-format on

QColor withAlpha(QColor colour, int alpha)
{
    // Replaces the alpha instead of scaling it, so a colour that was already translucent loses its
    // old value. The argument is a copy and the caller's colour stays as it was.
    colour.setAlpha(alpha);
    return colour;
}

// Blends each channel linearly, with t = 0 giving a and t = 1 giving b. A red of 28 and one of 92
// meet at 60 for t = 0.5. Alpha is not carried over; the result is opaque.
QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Sizes in pixels, not points, keep the lettering independent of the screen resolution Qt assumes.
QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// An outline of text, centred on a point and scaled to fit a square of the given side.
QPainterPath fittedText(const QString &text, const QFont &font, QPointF centre, double side)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    // The box of the drawn outline, not the font's advance or line height, so glyphs with uneven
    // side bearings still end up truly centred.
    const QRectF box = path.boundingRect();
    // Dividing by the longer side keeps the proportions: an outline of 150 x 100 fitted to 24 is
    // scaled by 0.16 and becomes 24 x 16. The text must have a visible outline, since its size is
    // the divisor.
    const double scale = side / std::max(box.width(), box.height());
    QTransform transform;
    // Each call is applied to points before the ones written above it: the box centre first moves
    // to the origin, then the outline is scaled there, then it moves to its place. In another
    // order the scaling would shift the text too.
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-box.center().x(), -box.center().y());
    return transform.map(path);
}

// The 200 pixels only set how finely the outline is taken from the font; fittedText rescales it to
// the side asked for.
QPainterPath glyphPath(char16_t glyph, QPointF centre, double side)
{
    return fittedText(QString(QChar(glyph)), pixelFont(glyphFamily, 200), centre, side);
}

// Unlike fittedText this keeps the font's own size. It centres the ink of the text, so the point
// given is neither a baseline nor a corner.
QPainterPath centredText(const QString &text, const QFont &font, QPointF centre)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path.translated(centre - path.boundingRect().center());
}

// Strokes one outline again and again with ever thinner pens. The faint layers add up towards the
// outline, which gives a soft falloff without a blur. A width of 8 gives strokes of 8, 4.4, 2.42,
// 1.33 and 0.73, together about 44 percent opaque at the centre. Callers fill the shape
// afterwards, which covers the part of the glow that falls inside it.
void glow(QPainter &painter, const QPainterPath &path, QColor colour, double width)
{
    for (double w = width; w > 0.5; w *= 0.55)
        painter.strokePath(path, QPen(withAlpha(colour, 28), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Fades a colour out from the centre, quickly at first: an alpha of 110 is down to 44 at two
// fifths of the radius and 0 at the rim. On return the painter has no pen and holds the gradient
// as its brush, so outlines and fills drawn next need both set anew.
void softDisc(QPainter &painter, QPointF centre, double radius, QColor colour, int alpha)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, withAlpha(colour, alpha));
    gradient.setColorAt(0.4, withAlpha(colour, alpha * 2 / 5));
    gradient.setColorAt(1, withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
}

// The halo is a multiple of the radius, and 0 leaves it out. Its strength is fixed at 110 whatever
// the alpha of the star's colour.
void drawStar(QPainter &painter, QPointF at, double radius, QColor colour, double halo)
{
    if (halo > 0)
        softDisc(painter, at, radius * halo, colour, 110);
    // Set after the halo, because softDisc has just left its gradient as the brush.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(at, radius, radius);
}

// Stars of random size and tint over an area, a few of them haloed.
void scatterStars(QPainter &painter, QRectF area, QRandomGenerator &random, int count, double brightness)
{
    // As many tints as the bound given to random.bounded below, which yields 0 to 2.
    static const QColor tints[] = {QColor(255, 255, 255), QColor(205, 222, 255), QColor(255, 236, 205)};
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + random.generateDouble() * area.width(),
                         area.top() + random.generateDouble() * area.height());
        // One number steers both size and opacity, so big stars are also the bright ones. The
        // powers below keep most stars small and faint: 0.5 gives a radius of 0.46 and, at full
        // brightness, an alpha of 101. Only values over 0.97, about 3 in 100, get a halo.
        const double size = random.generateDouble();
        const QColor tint = tints[random.bounded(3)];
        const int alpha = std::clamp(int((50 + 205 * size * size) * brightness), 0, 255);
        drawStar(painter, at, 0.35 + 0.9 * std::pow(size, 3), withAlpha(tint, alpha), size > 0.97 ? 4.5 : 0);
    }
}

// Gradient sky with faint clouds of light and stars.
void paintSky(QPainter &painter, QSize size, const Colours &colours, quint32 seed, double starsPerPixel,
              double brightness)
{
    // The gradient line ends a quarter of the width to the right, so the sky's colour bands tilt
    // slightly. This fill must cover the whole picture, as the image's pixels are not initialised.
    QLinearGradient sky(0, 0, size.width() * 0.25, size.height());
    sky.setColorAt(0, QColor(colours.top));
    sky.setColorAt(1, QColor(colours.bottom));
    painter.fillRect(QRect(QPoint(), size), sky);

    // Clouds and stars draw on one generator in turn, so another number of clouds would also move
    // every star.
    QRandomGenerator random(seed);
    const double span = std::max(size.width(), size.height());
    for (int i = 0; i < 5; ++i) {
        const QPointF centre(random.generateDouble() * size.width(), random.generateDouble() * size.height());
        // Radii run from 15 to 40 percent of the picture's longer side, so clouds overlap and
        // merge.
        softDisc(painter, centre, span * (0.15 + 0.25 * random.generateDouble()), QColor(colours.accent), 22);
    }
    // The count follows the area: 1024 x 768 at 0.0012 gives 943 stars.
    scatterStars(painter, QRectF(QPointF(), size), random, int(size.width() * size.height() * starsPerPixel),
                 brightness);
}

// Projects the chart onto the box, east to the left as on a map of the sky, keeping its shape.
std::vector<QPointF> project(const Constellation &chart, QRectF box)
{
    // Starts from an inverted range that any star narrows to itself. The chart needs stars that
    // differ in both coordinates, because both extents are divisors below.
    double minRa = 1e9, maxRa = -1e9, minDec = 1e9, maxDec = -1e9;
    for (const Star &star : chart.stars) {
        minRa = std::min(minRa, star.ra), maxRa = std::max(maxRa, star.ra);
        minDec = std::min(minDec, star.dec), maxDec = std::max(maxDec, star.dec);
    }
    const double ra0 = (minRa + maxRa) / 2, dec0 = (minDec + maxDec) / 2;
    // Degrees of sky per hour of right ascension at the chart's middle. An hour is 15 degrees at
    // the equator and less towards the poles. Scorpius, centred on -31.5 degrees, gets about 12.8;
    // without the cosine it would come out too wide.
    const double squeeze = 15 * std::cos(dec0 * std::numbers::pi / 180);
    const double width = (maxRa - minRa) * squeeze, height = maxDec - minDec;
    // The smaller ratio lets the chart fit in both directions; the other direction keeps spare
    // room on both sides, as the chart is centred in the box.
    const double scale = std::min(box.width() / width, box.height() / height);
    std::vector<QPointF> points;
    // Points come out in the order of the stars, which lets the line indices serve for both. Both
    // offsets are subtracted: right ascension grows to the left, and declination grows upwards
    // while y grows downwards.
    for (const Star &star : chart.stars)
        points.emplace_back(box.center().x() - (star.ra - ra0) * squeeze * scale,
                            box.center().y() - (star.dec - dec0) * scale);
    return points;
}

void paintChart(QPainter &painter, const Constellation &chart, QRectF box, QColor line, QColor star,
                double lineWidth, double starScale)
{
    // Lines go first so that the stars cover their ends. The pen has to serve for all lines before
    // the first drawStar, which switches it off.
    const std::vector<QPointF> points = project(chart, box);
    painter.setPen(QPen(line, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Looks at neighbouring pairs and skips any with a -1 in it. The Cancer chain 1, 2, 0, -1, 2,
    // 3, 4 thus gives 1-2, 2-0, 2-3 and 3-4, with no line from 0 to 2 across the break.
    for (std::size_t i = 1; i < chart.lines.size(); ++i) {
        if (chart.lines[i - 1] >= 0 && chart.lines[i] >= 0)
            painter.drawLine(points[std::size_t(chart.lines[i - 1])], points[std::size_t(chart.lines[i])]);
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Magnitude 0.9 or brighter gives 1, and 6.0 would give 0.04 but is held at 0.15 so that
        // it stays visible. With a starScale of 1.4 the radii run from about 1.3 to 3.9 pixels.
        const double brightness = std::clamp((6.2 - chart.stars[i].mag) / 5.3, 0.15, 1.0);
        drawStar(painter, points[i], starScale * (0.6 + 2.2 * brightness), star, 2.2 + 2.5 * brightness);
    }
}

// The twelve glyphs in a ring, Aries at the left and the rest running counter-clockwise.
void paintWheel(QPainter &painter, QPointF centre, double outer, double inner, QColor ink, double glyphSide,
                int glyphAlpha)
{
    const double pi = std::numbers::pi;
    painter.setBrush(Qt::NoBrush);
    // Pen widths grow with the wheel but have a lower limit: a radius of 160 gives 1.45, while the
    // menu's 51 would give 0.46 and is raised to 1.
    painter.setPen(QPen(ink, std::max(1.0, outer / 110)));
    painter.drawEllipse(centre, outer, outer);
    painter.drawEllipse(centre, inner, inner);
    painter.setPen(QPen(withAlpha(ink, ink.alpha() / 2), std::max(0.6, outer / 260)));
    painter.drawEllipse(centre, outer - outer / 28, outer - outer / 28);
    painter.drawEllipse(centre, inner + outer / 28, inner + outer / 28);
    for (int tick = 0; tick < 72; ++tick) {
        // Ticks lie 5 degrees apart. The extra 15 degrees put each sixth tick, drawn right across
        // the ring, halfway between two glyphs, so it divides the signs instead of striking
        // through them.
        const double angle = pi + tick * pi / 36 + pi / 12;
        const double from = tick % 6 == 0 ? inner : outer - outer / 28;
        // The minus sign turns growing angles counter-clockwise on a screen whose y runs down; the
        // glyphs below use the same rule.
        const QPointF direction(std::cos(angle), -std::sin(angle));
        painter.setPen(
            QPen(tick % 6 == 0 ? ink : withAlpha(ink, ink.alpha() / 2), std::max(0.6, outer / 200)));
        painter.drawLine(centre + direction * from, centre + direction * outer);
    }
    const double middle = (outer + inner) / 2;
    for (int sign = 0; sign < 12; ++sign) {
        // Sign 0 sits at 180 degrees, the left, and sign 3 at 270 degrees, the bottom.
        const double angle = pi + sign * pi / 6;
        const QPointF at = centre + QPointF(std::cos(angle), -std::sin(angle)) * middle;
        // Relies on the twelve zodiac characters being consecutive in Unicode, U+2648 Aries to
        // U+2653 Pisces.
        const QPainterPath glyph = glyphPath(char16_t(0x2648 + sign), at, glyphSide);
        glow(painter, glyph, ink, glyphSide / 5);
        painter.fillPath(glyph, withAlpha(ink.lighter(115), glyphAlpha));
    }
}

QImage opening()
{
    const QSize size(480, 360);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The radius of 330 reaches past the farthest corner, 306 away, so the darkening runs on to
    // the edges without a visible rim.
    QRadialGradient sky(QPointF(240, 170), 330);
    sky.setColorAt(0, QColor(0x34286e));
    sky.setColorAt(0.5, QColor(0x141640));
    sky.setColorAt(1, QColor(0x05060f));
    painter.fillRect(image.rect(), sky);

    // The Milky Way: a pale band across the corner, thick with faint stars.
    QRandomGenerator random(2007);
    // Keeps the shift and rotation to the band. Without the matching restore, everything after it
    // would be drawn tilted.
    painter.save();
    painter.translate(240, 180);
    painter.rotate(-32);
    QLinearGradient band(0, -90, 0, 90);
    band.setColorAt(0, QColor(170, 160, 255, 0));
    band.setColorAt(0.5, QColor(190, 180, 255, 46));
    band.setColorAt(1, QColor(170, 160, 255, 0));
    // The band is 800 long while the picture's diagonal is 600, so its square ends stay out of
    // sight after the rotation.
    painter.fillRect(QRectF(-400, -90, 800, 180), band);
    for (int i = 0; i < 900; ++i) {
        const double along = random.generateDouble() * 800 - 400;
        // Summing three random numbers heaps the stars up along the middle of the band. The sum
        // less 1.5 lies within 1.5 either way, and times 60 that is the band's own half width of
        // 90.
        const double across =
            (random.generateDouble() + random.generateDouble() + random.generateDouble() - 1.5) * 60;
        const double size = random.generateDouble();
        drawStar(painter, QPointF(along, across), 0.3 + 0.5 * size * size,
                 QColor(230, 230, 255, int(40 + 120 * size)), 0);
    }
    painter.restore();
    scatterStars(painter, QRectF(image.rect()), random, 260, 1.0);

    const QPointF centre(240, 180);
    const QColor gold(0xf0, 0xcf, 0x80);
    // Darkens the sky under the wheel, more towards the rim, so that the gold ring and glyphs
    // stand out from the stars.
    QRadialGradient disc(centre, 160);
    disc.setColorAt(0, QColor(40, 30, 90, 150));
    disc.setColorAt(0.7, QColor(20, 16, 60, 170));
    disc.setColorAt(1, QColor(10, 8, 40, 200));
    painter.setPen(Qt::NoPen);
    painter.setBrush(disc);
    painter.drawEllipse(centre, 160, 160);
    softDisc(painter, centre, 120, QColor(255, 210, 140), 60);
    paintWheel(painter, centre, 160, 118, gold, 24, 255);

    const QPainterPath title = centredText(QStringLiteral("星座"), pixelFont(kaiFamily, 92), centre);
    // Glow, dark outline and fill have to come in this order. The fill hides the inner half of the
    // 3-pixel outline and leaves an edge of 1.5 pixels around the characters.
    glow(painter, title, QColor(255, 200, 110), 16);
    painter.strokePath(title, QPen(QColor(60, 30, 10, 200), 3));
    // Runs over the 92 pixels of the font size around the centre, so the characters go from pale
    // at the top to deep gold at the foot.
    QLinearGradient ink(0, centre.y() - 46, 0, centre.y() + 46);
    ink.setColorAt(0, QColor(0xfff6d0));
    ink.setColorAt(1, QColor(0xe2a648));
    painter.fillPath(title, ink);
    for (const QPointF sparkle : {QPointF(172, 124), QPointF(318, 226), QPointF(305, 120)}) {
        softDisc(painter, sparkle, 9, QColor(255, 240, 200), 180);
        // Needed in each pass, as softDisc has just turned the pen off.
        painter.setPen(QPen(QColor(255, 245, 220, 200), 0.8));
        painter.drawLine(sparkle - QPointF(8, 0), sparkle + QPointF(8, 0));
        painter.drawLine(sparkle - QPointF(0, 8), sparkle + QPointF(0, 8));
    }
    return image;
}

QImage menu()
{
    const QSize size(135, 107);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient sky(QPointF(67.5, 53.5), 90);
    sky.setColorAt(0, QColor(0x2c2468));
    sky.setColorAt(1, QColor(0x070920));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(12);
    scatterStars(painter, QRectF(image.rect()), random, 60, 0.9);

    const QPointF centre(67.5, 53.5);
    const QColor gold(0xf2, 0xd2, 0x86);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(16, 12, 50, 170));
    painter.drawEllipse(centre, 51, 51);
    paintWheel(painter, centre, 51, 35, gold, 11, 255);
    softDisc(painter, centre, 30, QColor(255, 200, 110), 150);
    drawStar(painter, centre, 5, QColor(255, 244, 214), 0);
    painter.setPen(QPen(QColor(255, 240, 200, 220), 1));
    // Eight rays 45 degrees apart, the even ones longer. They start at 7, clear of the star of
    // radius 5, and end well inside the wheel's inner ring of 35.
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * std::numbers::pi / 4;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(centre + direction * 7, centre + direction * (ray % 2 ? 13 : 19));
    }
    return image;
}

// Dark plates with soft edges, to keep white lettering readable over the sky: drawn sharp at a
// small scale, then scaled up smoothly, which blurs their edges.
void shadePlates(QPainter &painter, std::span<const QRectF> plates, QSize area, QColor colour)
{
    const int shrink = 12;
    // Rounded up so that the enlarged mask covers the whole area: 527 x 431 becomes 44 x 36, which
    // scales back to 528 x 432. The premultiplied format lets clear and coloured pixels blend
    // evenly when enlarged.
    QImage mask((area.width() + shrink - 1) / shrink, (area.height() + shrink - 1) / shrink,
                QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and whatever the plates leave uncovered would show up
    // in the picture.
    mask.fill(Qt::transparent);
    QPainter maskPainter(&mask);
    maskPainter.setRenderHint(QPainter::Antialiasing);
    // Lets the plates be given in the coordinates of the full picture.
    maskPainter.scale(1.0 / shrink, 1.0 / shrink);
    maskPainter.setPen(Qt::NoPen);
    maskPainter.setBrush(colour);
    for (const QRectF &plate : plates)
        maskPainter.drawRoundedRect(plate, 22, 22);
    // Finishes the drawing on the mask before its pixels are read for scaling.
    maskPainter.end();
    // Enlarges by exactly the shrink factor, not to the area's own size, so that the plates stay
    // where they were asked for.
    const QSize full = mask.size() * shrink;
    painter.drawImage(QPoint(), mask.scaled(full, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QImage credits()
{
    const QSize size(1024, 768);
    const QRectF seen(0, 0, 527,
                      431); // what the credits window shows at its stored size, under the lettering
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 1024, 768);
    sky.setColorAt(0, QColor(0x0a0e2e));
    sky.setColorAt(0.55, QColor(0x17143f));
    sky.setColorAt(1, QColor(0x2a1850));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(1024);
    softDisc(painter, QPointF(300, 220), 420, QColor(90, 110, 220), 26);
    softDisc(painter, QPointF(880, 640), 360, QColor(150, 110, 230), 34);
    // Only dim stars where the lettering stands; brighter ones beyond, right and below.
    scatterStars(painter, seen, random, 140, 0.5);
    // The spots that the plates leave free, right of the names and under the teachers' line, get a
    // few brighter stars on top of the dim ones.
    scatterStars(painter, QRectF(340, 56, 187, 276), random, 36, 0.9);
    scatterStars(painter, QRectF(0, 382, 527, 49), random, 16, 0.9);
    // This column takes the full height, and the next call only the part below the window and left
    // of the column, so no region is filled twice.
    scatterStars(painter, QRectF(seen.right(), 0, size.width() - seen.right(), size.height()), random, 290,
                 0.9);
    scatterStars(painter, QRectF(0, seen.bottom(), seen.right(), size.height() - seen.bottom()), random, 136,
                 0.9);

    // Outside the window's own part, the twelve signs run round it on a quarter of the zodiac.
    const QPointF hub(0, -20);
    const QColor gold(0xd8, 0xc0, 0x88);
    // The window's far corner, (527, 431), lies 694 from the hub, so an inner radius of 700 just
    // clears it. Changing the hub, the radius or the window's size means checking this again.
    const double inner = 700, outer = 770;
    const double pi = std::numbers::pi;
    painter.setBrush(Qt::NoBrush);
    for (const double r : {inner, outer}) {
        painter.setPen(QPen(withAlpha(gold, 150), 1.6));
        painter.drawEllipse(hub, r, r);
    }
    painter.setPen(QPen(withAlpha(gold, 70), 0.8));
    painter.drawEllipse(hub, inner + 6, inner + 6);
    painter.drawEllipse(hub, outer - 6, outer - 6);
    // Ticks are 1.5 degrees apart, and 60 steps make the quarter circle. Each fifth one, at 7.5
    // degrees, crosses the ring as the border between two signs.
    for (int tick = 0; tick <= 60; ++tick) {
        const double angle = tick * pi / 120;
        const QPointF direction(std::cos(angle), std::sin(angle));
        const bool major = tick % 5 == 0;
        painter.setPen(QPen(withAlpha(gold, major ? 150 : 80), major ? 1.2 : 0.8));
        if (major)
            painter.drawLine(hub + direction * inner, hub + direction * outer);
        else
            painter.drawLine(hub + direction * (outer - 6), hub + direction * outer);
    }
    for (int sign = 0; sign < 12; ++sign) {
        // The half step centres a glyph between its borders: the first sits at 3.75 degrees. Here
        // the sine is not negated, so the signs run clockwise, from the right edge down to the
        // lower left.
        const double angle = (sign + 0.5) * pi / 24;
        const QPointF at = hub + QPointF(std::cos(angle), std::sin(angle)) * ((inner + outer) / 2);
        const QPainterPath glyph = glyphPath(char16_t(0x2648 + sign), at, 34);
        glow(painter, glyph, gold, 8);
        painter.fillPath(glyph, withAlpha(gold.lighter(115), 200));
    }

    // Dark plates under the title, the six names and the teachers' line, where their labels put them.
    const QRectF plates[] = {{60, 4, 416, 48}, {34, 54, 298, 280}, {4, 334, 510, 44}};
    // Comes after the stars, which it must dim, and before the small wheel. The window part starts
    // at the picture's origin, so the plates' coordinates fit both.
    shadePlates(painter, plates, seen.size().toSize(), QColor(4, 5, 24, 170));

    // Beside the names, under the button: a small wheel of the signs.
    const QPointF wheel(432, 258);
    softDisc(painter, wheel, 92, QColor(255, 200, 120), 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(16, 12, 50, 170));
    painter.drawEllipse(wheel, 62, 62);
    paintWheel(painter, wheel, 62, 42, gold, 13, 255);
    softDisc(painter, wheel, 36, QColor(255, 200, 110), 120);
    drawStar(painter, wheel, 5, QColor(255, 244, 214), 0);

    // Under the teachers' line, a fine rule that fades at both ends, with a star at its middle.
    QLinearGradient rule(150, 0, 376, 0);
    rule.setColorAt(0, withAlpha(gold, 0));
    rule.setColorAt(0.5, withAlpha(gold, 200));
    rule.setColorAt(1, withAlpha(gold, 0));
    painter.setPen(QPen(QBrush(rule), 1));
    // The half pixel in y centres the 1-pixel line on a row; on a whole number antialiasing would
    // smear it over two rows.
    painter.drawLine(QPointF(150, 398.5), QPointF(376, 398.5));
    softDisc(painter, QPointF(263, 398.5), 10, QColor(255, 230, 180), 160);
    drawStar(painter, QPointF(263, 398.5), 2, QColor(255, 248, 225), 0);
    return image;
}

// Paints the sky over the whole picture but keeps the ornament inside sign.openSky, placing each
// part relative to the one before: ring, then chart, then name. For Capricorn the ring has radius
// 56 around (319, 480), the chart starts at x = 401, and the name is centred 14 above the bottom
// of the open sky.
QImage fortune(const Sign &sign, quint32 seed)
{
    QImage image(sign.fortune, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSky(painter, sign.fortune, sign.colours, seed, 0.0012, 0.9);

    // In the open sky: the glyph in a ring beside the button, the chart to its right, its name below.
    const QColor accent(sign.colours.accent);
    // As a QRectF its right and bottom are x + width and y + height; those of the integer QRect
    // would be one less.
    const QRectF open = sign.openSky;
    softDisc(painter, open.center(), std::max(open.width(), open.height()) * 0.75, accent, 46);
    // The ring shrinks with a low open area and is capped at 56: a height of 182 would give 58.2
    // and gets 56, while Libra's 145 gives 46.4.
    const double ring = std::min(open.height() * 0.32, 56.0);
    const QPointF hub(open.left() + ring + 18, open.center().y() - 6);
    softDisc(painter, hub, ring * 1.5, accent, 40);
    painter.setPen(QPen(withAlpha(accent, 120), 1.2));
    painter.setBrush(withAlpha(QColor(sign.colours.top), 90));
    painter.drawEllipse(hub, ring, ring);
    painter.setPen(QPen(withAlpha(accent, 60), 0.8));
    // Otherwise the inner circle would lay the translucent dark fill over the ring a second time.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(hub, ring - 5, ring - 5);
    const QPainterPath glyph = glyphPath(sign.glyph, hub, ring * 1.1);
    glow(painter, glyph, accent, 10);
    painter.fillPath(glyph, withAlpha(accent.lighter(110), 210));

    // Leaves 26 pixels beside the ring and 20 at the right edge. Of the 44 taken off the height,
    // 12 are above the chart and 32 below it, where the name stands.
    const QRectF chart(hub.x() + ring + 26, open.top() + 12, open.right() - 20 - (hub.x() + ring + 26),
                       open.height() - 44);
    paintChart(painter, sign.chart, chart, withAlpha(accent, 150), QColor(255, 252, 240), 1.6, 1.4);

    QFont font = pixelFont(glyphFamily, 14);
    // Adds 6 pixels after each letter, whatever the font size.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    const QPainterPath name =
        centredText(QString::fromLatin1(sign.latin), font, QPointF(chart.center().x(), open.bottom() - 14));
    painter.fillPath(name, withAlpha(accent, 170));
    return image;
}

QImage profile(const Sign &sign, quint32 seed)
{
    const QSize size(100, sign.profileHeight);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Colours &colours = sign.colours;
    paintSky(painter, size, colours, seed, 0.003, 0.8);
    const QColor accent(colours.accent);
    // Of any height over 120, half goes to the chart band, and the disc below moves down with it;
    // the name keeps its distance from the bottom. At 120 the band ends at 45, the disc spans 52
    // to 92 and the name is centred at 107. At 125 the figures are 47.5, 54.5 to 94.5 and 112.
    const double extra = size.height() - 120;

    // Three bands, each clear of the others: the chart, the glyph in its disc, the name.
    const QRectF band(7, 5, 86, 40 + extra / 2);
    softDisc(painter, band.center(), 46, accent, 30);
    paintChart(painter, sign.chart, band, withAlpha(accent, 200), QColor(255, 252, 240), 1.0, 0.7);

    const double radius = 20;
    const QPointF centre(50, band.bottom() + 7 + radius);
    softDisc(painter, centre, radius * 1.6, accent, 50);
    QRadialGradient disc(centre, radius);
    disc.setColorAt(0, withAlpha(QColor(colours.top), 170));
    disc.setColorAt(1, withAlpha(mix(QColor(colours.top), QColor(colours.bottom), 0.5), 230));
    // Brush and pen are set only now, because the softDisc above replaced both.
    painter.setBrush(disc);
    painter.setPen(QPen(withAlpha(accent, 230), 1.3));
    painter.drawEllipse(centre, radius, radius);
    const QPainterPath glyph = glyphPath(sign.glyph, centre, 24);
    glow(painter, glyph, accent, 6);
    painter.fillPath(glyph, accent.lighter(120));

    const QPainterPath name =
        centredText(QString::fromUtf16(sign.name), pixelFont(kaiFamily, 20), QPointF(50, size.height() - 13));
    // A shadow one pixel down and right, drawn first so that the light name lies over it and stays
    // readable on a bright sky.
    painter.fillPath(name.translated(1, 1), QColor(0, 0, 0, 160));
    painter.fillPath(name, QColor(255, 250, 235));
    return image;
}

// Fails where Qt would quietly put another face in place of one the pictures are drawn with.
bool hasFont(const QString &family, char16_t sample)
{
    // Asking for a family never fails in Qt, which picks a substitute. So the family actually
    // resolved is compared with the one wanted, and the raw font is asked for the sample
    // character, since Qt could otherwise take a missing one from another face.
    const QFont font = pixelFont(family, 20);
    return QFontInfo(font).family() == family && QRawFont::fromFont(font).supportsCharacter(QChar(sample));
}

} // namespace

int main(int argc, char *argv[])
{
    // Must exist before any font is looked up. It also removes the options Qt knows, such as
    // -platform, from argc, which is why the arguments are counted only afterwards.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: paint_pictures <folder>\n";
        return 2;
    }
    // Checked before anything is written, so a missing font leaves no folder and no pictures
    // behind. One sample character stands for each face.
    if (!hasFont(glyphFamily, u'\u2648') || !hasFont(kaiFamily, u'座')) {
        err << "needs the fonts " << glyphFamily << " and " << kaiFamily << "\n";
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder itself together with missing parents, and succeeds if it already exists.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    bool ok = true;
    // A failed save is reported and remembered, but the remaining pictures are still written; the
    // exit code then tells of the failure. A quality of -1 leaves the choice to the format's
    // default.
    auto write = [&](const QImage &image, const QString &name, const char *format, int quality) {
        const QString path = folder.filePath(name);
        if (!image.save(path, format, quality)) {
            err << "cannot write " << path << "\n";
            ok = false;
        }
    };
    // Qt writes 24 bits a pixel from RGB888; other formats may come out as 32.
    write(opening().convertToFormat(QImage::Format_RGB888), QStringLiteral("opening.bmp"), "BMP", -1);
    write(menu(), QStringLiteral("menu.jpg"), "JPEG", 92);
    write(credits(), QStringLiteral("credits.jpg"), "JPEG", 85);
    // Incremented before each picture, so Capricorn gets 101 and 102, Aquarius 103 and 104, and so
    // on. Swapping the two calls in the loop would exchange the star fields of a sign's pictures.
    quint32 seed = 100;
    for (const Sign &sign : signs) {
        const QString stem = QString::fromLatin1(sign.stem);
        write(profile(sign, ++seed), stem + QStringLiteral("-profile.jpg"), "JPEG", 92);
        write(fortune(sign, ++seed), stem + QStringLiteral("-fortune.jpg"), "JPEG", 85);
    }
    return ok ? 0 : 1;
}
