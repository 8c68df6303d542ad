// SPDX-License-Identifier: MIT
#include "ResistorScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "DrawnResistor.h"

namespace {

// Two makers' paints, by colour number − 1.
constexpr std::array<std::array<std::array<double, 3>, 12>, 2> kPaints{{
    {{
        {172, 173, 178},  // silver
        {165, 130, 65},   // gold
        {38, 36, 34},     // black
        {112, 60, 40},    // brown
        {180, 40, 35},    // red
        {222, 105, 35},   // orange
        {225, 185, 40},   // yellow
        {40, 130, 70},    // green
        {40, 80, 160},    // blue
        {125, 70, 140},   // violet
        {125, 125, 125},  // grey
        {228, 228, 222},  // white
    }},
    {{
        {165, 167, 173},  // silver
        {178, 140, 72},   // gold
        {30, 30, 32},     // black
        {95, 55, 40},     // brown
        {200, 50, 40},    // red
        {232, 122, 42},   // orange
        {235, 200, 60},   // yellow
        {30, 110, 62},    // green
        {32, 62, 140},    // blue
        {140, 92, 165},   // violet
        {115, 115, 113},  // grey
        {235, 232, 218},  // cream white
    }},
}};

// Each body paint as makers mix it: a tan or a greyish pink beige, a sky or a teal blue, …
cv::Vec3d BodySrgb(BodyPaint body, cv::RNG& random) {
    // Each body paint makes exactly one draw here, so changing only the scene's body leaves the
    // later random choices for a seed as they were.
    const auto either = [&random](cv::Vec3d a, cv::Vec3d b) {
        return random.uniform(0, 2) == 0 ? a : b;
    };
    switch (body) {
        case BodyPaint::kBeige:
            return either({215, 185, 145}, {190, 160, 145});
        case BodyPaint::kLightBlue:
            return either({95, 160, 205}, {70, 155, 175});
        case BodyPaint::kGreen:
            return either({110, 165, 130}, {85, 150, 120});
        case BodyPaint::kDarkBlue:
            return either({35, 65, 135}, {30, 55, 110});
    }
    // Reached only for a value outside the enumerators; it gives black. With no default case, a
    // compiler can warn when a new enumerator is left out of the switch.
    return {};
}

// A light or a darker, redder wood.
cv::Vec3d GroundSrgb(Ground ground, cv::RNG& random) {
    switch (ground) {
        case Ground::kWhite:
            return {238, 238, 235};
        case Ground::kBlack:
            return {30, 30, 32};
        case Ground::kGreen:
            return {70, 130, 95};
        case Ground::kWood:
            // Wood is the one ground that draws here, so changing the ground shifts the draws that
            // follow it.
            return random.uniform(0, 2) == 0 ? cv::Vec3d(180, 130, 85) : cv::Vec3d(185, 160, 135);
        case Ground::kSkin:
            return {225, 175, 145};
    }
    return {};
}

// The sRGB decoding curve, from 0..255 to linear light 0..1; input outside the range is clamped
// first. For example 150 gives 0.588, then (0.643 / 1.055)^2.4, about 0.305. Shading, shadow and
// blending multiply and add light, so they need these linear values.
double Linear(double srgb) {
    const double v = std::clamp(srgb / 255, 0.0, 1.0);
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

cv::Vec3f LinearOf(const cv::Vec3d& srgb) {
    return {static_cast<float>(Linear(srgb[0])), static_cast<float>(Linear(srgb[1])),
            static_cast<float>(Linear(srgb[2]))};
}

// The same paint as another batch of it: a few CIELAB units away.
cv::Vec3d Varied(const cv::Vec3d& srgb, double spread, cv::RNG& random) {
    // Float input must be scaled to 0..1, and Lab then comes out in its natural units, L from 0 to
    // 100, so spread is the standard deviation in those units.
    cv::Mat colour(1, 1, CV_32FC3, cv::Scalar(srgb[0] / 255, srgb[1] / 255, srgb[2] / 255));
    cv::cvtColor(colour, colour, cv::COLOR_RGB2Lab);
    cv::Vec3f& lab = colour.at<cv::Vec3f>(0, 0);
    for (int i = 0; i < 3; ++i) lab[i] += static_cast<float>(random.gaussian(spread));
    cv::cvtColor(colour, colour, cv::COLOR_Lab2RGB);
    const cv::Vec3f rgb = colour.at<cv::Vec3f>(0, 0);
    // A shifted Lab colour can fall outside what sRGB holds, hence the clamp before scaling back
    // to 0..255.
    return {255.0 * std::clamp(rgb[0], 0.0F, 1.0F), 255.0 * std::clamp(rgb[1], 0.0F, 1.0F),
            255.0 * std::clamp(rgb[2], 0.0F, 1.0F)};
}

// Smooth noise about 1: a few random values per side, enlarged.
cv::Mat Blotches(cv::Size size, int cells, double depth, cv::RNG& random) {
    cv::Mat small(cells, cells, CV_32F);
    random.fill(small, cv::RNG::UNIFORM, 1 - depth, 1 + depth);
    cv::Mat large;
    // Cubic enlargement keeps the blotches smooth, but can overshoot 1 ± depth a little between
    // the cells.
    cv::resize(small, large, size, 0, 0, cv::INTER_CUBIC);
    return large;
}

// Grain: streaks fine across it and long along it, at two scales, and the wavy rings of a
// plank cut along its length, turned to any direction.
cv::Mat WoodGrain(cv::Size frame, cv::RNG& random) {
    // At least the frame's diagonal, so that the centred crop stays inside the square at whatever
    // angle it is turned. An 800×600 frame has a diagonal of 1000 and gets a side of 1002.
    const int side = static_cast<int>(std::hypot(frame.width, frame.height)) + 2;
    const auto streaks = [&](int across, int along, double depth) {
        // Many columns and few rows, stretched to a square: with side 1002, the 334×5 noise gives
        // cells 3 pixels wide and about 200 long, which read as streaks down the image.
        cv::Mat small(along, across, CV_32F), large;
        random.fill(small, cv::RNG::UNIFORM, 1 - depth, 1 + depth);
        cv::resize(small, large, {side, side}, 0, 0, cv::INTER_CUBIC);
        return large;
    };
    cv::Mat grain = streaks(side / 3, 5, 0.12).mul(streaks(side / 12, 3, 0.1));
    // The period scales with the image, 40 to 90 pixels at a side of 1000, so the grain looks
    // alike at other frame sizes.
    const double period = random.uniform(40.0, 90.0) * side / 1000,
                 phase = random.uniform(0.0, 6.3);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The inner sine shifts the rings sideways by up to 4 radians, about 0.64 of a period,
            // in roughly one wave down the square.
            const double ring =
                std::sin(2 * CV_PI * x / period + 4 * std::sin(y * 6.0 / side + phase));
            // The fourth power leaves narrow bright lines, two to a period, between wide darker
            // bands; the factor runs from 0.92 to 1.02.
            grain.at<float>(y, x) *= static_cast<float>(0.92 + 0.1 * ring * ring * ring * ring);
        }
    }
    const cv::Mat turn = cv::getRotationMatrix2D(
        cv::Point2f(0.5F * static_cast<float>(side), 0.5F * static_cast<float>(side)),
        random.uniform(0.0, 180.0), 1);
    cv::warpAffine(grain, grain, turn, {side, side}, cv::INTER_LINEAR, cv::BORDER_REFLECT);
    return grain(cv::Rect((side - frame.width) / 2, (side - frame.height) / 2, frame.width,
                          frame.height))
        .clone();
}

// Builds the bare table in linear light: one varied base colour times a brightness map around 1.
// The map has one channel and scales R, G and B alike, so it changes the lightness and not the
// hue.
cv::Mat GroundRadiance(const ResistorScene& scene, cv::RNG& random) {
    const cv::Vec3f base = LinearOf(Varied(GroundSrgb(scene.ground, random), 3, random));
    cv::Mat shade = Blotches(scene.frame, 3, 0.04, random);
    if (scene.ground == Ground::kWood) {
        shade = shade.mul(WoodGrain(scene.frame, random));
    } else if (scene.ground == Ground::kSkin) {
        shade = shade.mul(Blotches(scene.frame, 2, 0.15, random));
    }
    cv::Mat ground(scene.frame, CV_32FC3, cv::Scalar(base[0], base[1], base[2]));
    cv::Mat shade3;
    cv::merge(std::vector<cv::Mat>{shade, shade, shade}, shade3);
    ground = ground.mul(shade3);
    if (scene.ground == Ground::kWhite && random.uniform(0, 2) == 0) {
        // Ruled paper: thin blue-grey lines across it.
        const double spacing = scene.frame.height * random.uniform(0.08, 0.15);
        // The lines slant by up to 0.3 of the frame's width from one side to the other, all by the
        // same amount, so they stay parallel.
        const double rise = random.uniform(-0.3, 0.3) * scene.frame.width;
        const cv::Vec3f ink = LinearOf({150, 170, 200});
        // Starting above the frame and ending below it by the size of the rise lets slanted lines
        // reach the corners as well. With a rise of -240, a line starting at 800 in a frame 600
        // high still enters it on the right.
        for (double y = -std::abs(rise) + random.uniform(0.0, spacing);
             y < scene.frame.height + std::abs(rise); y += spacing) {
            cv::line(ground, cv::Point2d(0, y), cv::Point2d(scene.frame.width, y + rise),
                     cv::Scalar(ink[0], ink[1], ink[2]), 2, cv::LINE_AA);
        }
    }
    return ground;
}

// The body upright, first band at the left: radiance and coverage (0..1, soft at the edge).
struct UprightBody {
    cv::Mat radiance, coverage;
    std::vector<double> bandPlaces;  // each band's middle along the body, 0..1
};

// Paints the body in its own small image, column by column, so that shading and outline can be
// worked out along straight axes; SceneRadiance turns it into place afterwards. The lower limits
// on length and height keep a tiny scene from giving an empty image.
UprightBody DrawnBody(const ResistorScene& scene, double thickness, cv::RNG& random) {
    const int length = std::max(8, static_cast<int>(std::lround(scene.length)));
    const int height = std::max(4, static_cast<int>(std::lround(thickness)));
    const cv::Vec3f body = LinearOf(Varied(BodySrgb(scene.body, random), 3, random));
    std::vector<cv::Vec3f> paints;
    // Drawn once, outside the loop, so that all bands of a part come from the same maker's paints.
    const int maker = random.uniform(0, kPaintMakers);
    for (const int colour : scene.colours) {
        paints.push_back(LinearOf(Varied(PaintSrgb(colour, maker), 2.5, random)));
    }
    const std::vector<double> places = BandPlaces(scene.colours.size());
    UprightBody drawn{cv::Mat(height, length, CV_32FC3), cv::Mat(height, length, CV_32F), {}};
    const double bandWidth = random.uniform(0.06, 0.08);
    std::vector<double> centres;
    // Each band strays by up to 0.008 of the length, 2.4 pixels on a body of 300. The strayed
    // places are the ones handed back, so the reported centres match what is drawn.
    for (const double place : places) centres.push_back(place + random.uniform(-0.008, 0.008));
    drawn.bandPlaces = centres;

    // One lamp from above and to one side; the streak where it mirrors towards the camera.
    const double tilt = random.uniform(-0.6, 0.6);
    const double lightAcross = std::sin(tilt), lightUp = std::cos(tilt);
    // Equals the tangent of half the tilt. At a tilt of 0.6 it is 0.565 / 1.825, about 0.31, so
    // the streak runs nearly a third of the way from the axis to the edge.
    const double mirror = lightAcross / (1 + lightUp + 1e-9);  // the half vector's slope
    // From 0.35 under a single lamp to 0.9 under a full dome, where the shading almost vanishes;
    // the streak widens likewise from 0.1 to 0.4.
    const double ambient = 0.35 + 0.55 * scene.dome;
    const double streakWidth = 0.1 + 0.3 * scene.dome;
    const double capLength = 0.2, waist = random.uniform(0.82, 0.92);

    for (int x = 0; x < length; ++x) {
        const double along = (x + 0.5) / length;
        // Half the thickness here: full at the caps, narrower between, rounded at the ends.
        const double fromEnd = std::min(along, 1 - along);
        // A factor of the full half thickness: 1 on the caps, then a straight slope over the next
        // 0.05. With a waist of 0.85, the point 0.225 from an end gets 1 - 0.15 × 0.5 = 0.925.
        double half = fromEnd < capLength          ? 1.0
                      : fromEnd < capLength + 0.05 ? 1 - (1 - waist) * (fromEnd - capLength) / 0.05
                                                   : waist;
        const double round = 0.06;
        // A quarter ellipse closes the last 0.06 at either end: halfway, at 0.03, it leaves sqrt(1
        // - 0.25), about 0.87 of the thickness.
        if (fromEnd < round) half *= std::sqrt(1 - std::pow(1 - fromEnd / round, 2));
        half *= height / 2.0;
        cv::Vec3f paint = body;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            // Paints and centres share the index, so BandPlaces must not return more places than
            // there are colours. Where bands overlap, the later one wins.
            if (std::abs(along - centres[i]) < bandWidth / 2) paint = paints[i];
        }
        for (int y = 0; y < height; ++y) {
            const double off = y + 0.5 - height / 2.0;
            // A ramp one pixel wide across the outline: half a pixel inside it the coverage is 1,
            // on it 0.5, half a pixel outside 0.
            drawn.coverage.at<float>(y, x) =
                static_cast<float>(std::clamp(half - std::abs(off) + 0.5, 0.0, 1.0));
            // Position across the cylinder, -1 to 1. The floor of 1 avoids dividing by almost
            // nothing at the rounded ends, and the clamp keeps the square root below real for rows
            // outside the outline, which are painted too.
            const double across = std::clamp(off / std::max(half, 1.0), -0.99, 0.99);
            const double normalUp = std::sqrt(1 - across * across);
            // Lambert's law: the dot product of the surface normal and the lamp's direction, cut
            // off at 0 where the surface faces away.
            const double lit = std::max(0.0, across * lightAcross + normalUp * lightUp);
            const double shading = ambient + (1 - ambient) * lit;
            const double streak =
                scene.glare * std::exp(-std::pow((across - mirror) / streakWidth, 2));
            // The streak is added rather than multiplied by the paint, so it stays white on any
            // band and can push the radiance above 1.
            drawn.radiance.at<cv::Vec3f>(y, x) =
                paint * static_cast<float>(shading) + cv::Vec3f::all(static_cast<float>(streak));
        }
    }
    return drawn;
}

// The two leads from the body's ends: straight on out of the frame, or, as often as not, bent
// away a little past the body as a part taken from a board or a bag is.
std::vector<std::vector<cv::Point>> Leads(const ResistorScene& scene, cv::Point2f axis,
                                          cv::RNG& random) {
    // Long enough to leave the frame from a centre inside it, even after a bend at up to 1.1 body
    // lengths.
    const double reach = scene.length * 2 + scene.frame.width + scene.frame.height;
    const bool bent = random.uniform(0, 2) == 0;
    // Measured from the body's middle, whose ends lie at 0.5, so the bend comes 0.15 to 0.6 of a
    // length past the end.
    const double bendAt = scene.length * random.uniform(0.65, 1.1);
    const double turn = random.uniform(50.0, 95.0) * CV_PI / 180 * (random.uniform(0, 2) ? 1 : -1);
    std::vector<std::vector<cv::Point>> leads;
    for (const float side : {-1.0F, 1.0F}) {
        const cv::Point2d out(axis.x * side, axis.y * side);
        const cv::Point2d start(scene.centre.x, scene.centre.y);
        if (!bent) {
            leads.push_back({cv::Point(start), cv::Point(start + out * reach)});
            continue;
        }
        // Both leads bent to the same side, as a part's legs go through a board.
        const double angle = side > 0 ? turn : -turn;
        // With the axis (1, 0) and a turn of 90°, the right lead goes from (1, 0) to (0, 1); the
        // left, from (-1, 0) by -90°, also to (0, 1).
        const cv::Point2d away(out.x * std::cos(angle) - out.y * std::sin(angle),
                               out.x * std::sin(angle) + out.y * std::cos(angle));
        const cv::Point2d corner = start + out * bendAt;
        leads.push_back({cv::Point(start), cv::Point(corner), cv::Point(corner + away * reach)});
    }
    return leads;
}

}  // namespace

// The colour must be 1 to 12 and the maker 0 to kPaintMakers - 1, as neither is checked. Colour 4
// of maker 1 is {95, 55, 40}. A further maker needs both a new table and a higher kPaintMakers.
cv::Vec3d PaintSrgb(int colour, int maker) {
    const auto& [r, g, b] =
        kPaints[static_cast<std::size_t>(maker)][static_cast<std::size_t>(colour - 1)];
    return {r, g, b};
}

// Composes from back to front: ground, shadow, leads, body. The shadow must darken the ground
// before the leads and body are laid over it, and the body must come last to hide the leads, which
// start at its middle.
SceneLight SceneRadiance(const ResistorScene& scene) {
    // One generator serves the whole scene, so adding, dropping or moving a draw changes what
    // follows for the same seed. The multiplication spreads neighbouring seeds apart.
    cv::RNG random(0x5CE11EULL ^ (static_cast<std::uint64_t>(scene.seed) * 0x9E3779B97F4A7C15ULL));
    cv::Mat photo = GroundRadiance(scene, random);
    const double thickness = scene.length * random.uniform(0.3, 0.36);
    const double radians = scene.degrees * CV_PI / 180;
    const cv::Point2f axis(static_cast<float>(std::cos(radians)),
                           static_cast<float>(std::sin(radians)));

    // The leads, and with them the body, cast a soft shadow away from the lamp.
    cv::Mat shape(scene.frame, CV_32F, cv::Scalar(0));
    const std::vector<std::vector<cv::Point>> leads = Leads(scene, axis, random);
    const int leadWidth = std::max(2, static_cast<int>(thickness / 9));
    cv::polylines(shape, leads, false, 1.0, leadWidth, cv::LINE_AA);

    const UprightBody body = DrawnBody(scene, thickness, random);
    const cv::Point2f middle(static_cast<float>(body.coverage.cols) / 2,
                             static_cast<float>(body.coverage.rows) / 2);
    // OpenCV's positive angles turn counterclockwise and the scene's clockwise, hence the minus.
    // The turn leaves the body's middle fixed; the next two lines move it to the scene's centre,
    // by (250, 250) for a 300×100 body centred at (400, 300).
    cv::Mat turn = cv::getRotationMatrix2D(middle, -scene.degrees, 1);
    turn.at<double>(0, 2) += scene.centre.x - body.coverage.cols / 2.0;
    turn.at<double>(1, 2) += scene.centre.y - body.coverage.rows / 2.0;
    cv::Mat radiance, coverage;
    cv::warpAffine(body.radiance, radiance, turn, scene.frame, cv::INTER_LINEAR);
    cv::warpAffine(body.coverage, coverage, turn, scene.frame, cv::INTER_LINEAR);
    // The union of leads and body casts the shadow; coverage itself stays the body's alone, for
    // the blend below.
    cv::max(shape, coverage, shape);

    // These are the scene's last draws, so leaving out the shadow under a full dome changes no
    // other random choice.
    if (scene.dome < 1) {
        const double away = thickness * random.uniform(0.15, 0.35);
        const double direction = random.uniform(0.0, 2 * CV_PI);
        const cv::Mat shift = (cv::Mat_<double>(2, 3) << 1, 0, away * std::cos(direction), 0, 1,
                               away * std::sin(direction));
        cv::Mat shadow;
        cv::warpAffine(shape, shadow, shift, scene.frame);
        cv::GaussianBlur(shadow, shadow, {0, 0}, std::max(1.0, thickness * 0.12));
        // At its deepest the shadow keeps 0.55 of the light under a single lamp, and 0.775 at a
        // dome of 0.5.
        shadow = 1 - 0.45 * (1 - scene.dome) * shadow;
        cv::Mat shadow3;
        cv::merge(std::vector<cv::Mat>{shadow, shadow, shadow}, shadow3);
        photo = photo.mul(shadow3);
    }

    // Tinned leads: a mid grey with a bright middle line.
    const float lead = static_cast<float>(Linear(150));
    cv::polylines(photo, leads, false, cv::Scalar(lead, lead, lead), leadWidth, cv::LINE_AA);
    cv::polylines(photo, leads, false, cv::Scalar::all(0.8), std::max(1, leadWidth / 3),
                  cv::LINE_AA);

    cv::Mat coverage3;
    cv::merge(std::vector<cv::Mat>{coverage, coverage, coverage}, coverage3);
    // Scalar::all is needed with three channels: a bare 1 would become (1, 0, 0, 0) and spoil the
    // blend in green and blue.
    photo = photo.mul(cv::Scalar::all(1) - coverage3) + radiance.mul(coverage3);
    SceneLight light{photo, {}};
    for (const double place : body.bandPlaces) {
        // Uses the drawn image's whole-pixel length, so the centre follows the painted band: place
        // 0.3 on 300 columns lies 60 pixels from the middle, towards the first band.
        const double along = (place - 0.5) * body.coverage.cols;
        light.bandCentres.push_back(scene.centre + axis * static_cast<float>(along));
    }
    return light;
}
