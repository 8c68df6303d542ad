// SPDX-License-Identifier: MIT
#include "Cameras.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "SensorNoise.h"
#include "StandardParts.h"

namespace {

using B = BodyPaint;
using G = Ground;

std::vector<Camera> MakeCameras() {
    std::vector<Camera> cameras;
    Camera phone{.name = "phone, daylight"};
    phone.kelvin = {5000, 6500};
    phone.tint = {-0.03, 0.03};
    phone.whiteBalance = {0.7, 0.95};
    phone.chroma = {1.0, 1.25};
    phone.gain = {0.9, 1.1};
    phone.offset = {-5, 5};
    phone.dome = {0, 0.2};
    phone.glareShare = 0.6;
    phone.blur = {0.6, 1.2};
    phone.noise = {2, 4};
    phone.jpegQuality = {75, 92};
    phone.bodies = {B::kBeige, B::kLightBlue, B::kGreen, B::kDarkBlue};
    phone.grounds = {G::kWood, G::kSkin, G::kWhite, G::kGreen};
    phone.closeUpShare = 0.35;
    phone.hueTwist = {-5, 0};
    phone.crossTalk = {0, 0.08};
    phone.toneCurve = {0.2, 0.5};
    phone.vignette = 0.15;
    cameras.push_back(phone);

    Camera dome{.name = "lab, dome light"};
    dome.frame = {960, 540};
    dome.kelvin = {5200, 6000};
    dome.whiteBalance = {0.85, 1};
    dome.chroma = {0.65, 0.85};
    dome.gain = {1.0, 1.15};
    dome.offset = {5, 15};
    dome.dome = {0.7, 1};
    dome.glareShare = 0.15;
    dome.glare = {0.1, 0.3};
    dome.blur = {0.8, 1.4};
    dome.noise = {1.5, 3};
    dome.jpegQuality = {85, 95};
    dome.bodies = {B::kBeige, B::kLightBlue};
    dome.grounds = {G::kWhite};
    dome.bodyLength = {0.25, 0.4};
    dome.hueTwist = {0, 3};
    dome.crossTalk = {0, 0.05};
    dome.toneCurve = {0, 0.2};
    dome.vignette = 0.05;
    cameras.push_back(dome);

    Camera lamp{.name = "desk lamp"};
    lamp.kelvin = {2600, 3300};
    lamp.whiteBalance = {0.4, 0.75};
    lamp.chroma = {0.9, 1.1};
    lamp.gain = {0.8, 1.0};
    lamp.dome = {0, 0.3};
    lamp.glareShare = 0.5;
    lamp.blur = {0.8, 1.5};
    lamp.noise = {3, 6};
    lamp.jpegQuality = {70, 90};
    lamp.bodies = {B::kBeige, B::kGreen};
    lamp.grounds = {G::kWood, G::kWhite, G::kSkin};
    lamp.closeUpShare = 0.2;
    lamp.hueTwist = {0, 6};
    lamp.crossTalk = {0.02, 0.1};
    lamp.toneCurve = {0.1, 0.4};
    lamp.vignette = 0.2;
    cameras.push_back(lamp);

    Camera webcam{.name = "cheap webcam"};
    webcam.frame = {640, 480};
    webcam.kelvin = {4000, 6000};
    webcam.whiteBalance = {0.5, 0.9};
    webcam.chroma = {0.55, 0.8};
    webcam.gain = {0.85, 1.05};
    webcam.offset = {10, 30};
    webcam.dome = {0.2, 0.5};
    webcam.glareShare = 0.3;
    webcam.blur = {1.2, 2.2};
    webcam.noise = {5, 8};
    webcam.jpegQuality = {40, 65};
    webcam.bodies = {B::kBeige, B::kLightBlue};
    webcam.grounds = {G::kWhite, G::kBlack, G::kGreen};
    webcam.closeUpShare = 0.1;
    webcam.hueTwist = {-10, -3};
    webcam.crossTalk = {0.05, 0.15};
    webcam.toneCurve = {0, 0.3};
    webcam.vignette = 0.3;
    cameras.push_back(webcam);

    Camera shade{.name = "cold shade, vivid"};
    shade.kelvin = {6800, 8000};
    shade.whiteBalance = {0.4, 0.8};
    shade.chroma = {1.2, 1.45};
    shade.gain = {0.95, 1.15};
    shade.offset = {-10, 0};
    shade.dome = {0.3, 0.6};
    shade.glareShare = 0.3;
    shade.blur = {0.6, 1.0};
    shade.noise = {2, 4};
    shade.jpegQuality = {80, 95};
    shade.bodies = {B::kDarkBlue, B::kLightBlue, B::kGreen, B::kBeige};
    shade.grounds = {G::kBlack, G::kGreen, G::kWhite};
    shade.closeUpShare = 0.15;
    shade.hueTwist = {0, 6};
    shade.crossTalk = {0, 0.05};
    shade.toneCurve = {0.3, 0.6};
    shade.vignette = 0.1;
    cameras.push_back(shade);

    Camera macro{.name = "macro close-ups"};
    macro.kelvin = {4500, 6500};
    macro.whiteBalance = {0.7, 0.95};
    macro.chroma = {0.9, 1.15};
    macro.gain = {0.9, 1.1};
    macro.dome = {0, 0.2};
    macro.glareShare = 0.8;
    macro.glare = {0.4, 0.9};
    macro.blur = {0.8, 1.6};
    macro.noise = {2, 5};
    macro.jpegQuality = {75, 90};
    macro.bodies = {B::kBeige, B::kLightBlue, B::kGreen, B::kDarkBlue};
    macro.grounds = {G::kSkin, G::kWood, G::kGreen};
    macro.closeUpShare = 1;
    macro.hueTwist = {-5, 0};
    macro.crossTalk = {0, 0.1};
    macro.toneCurve = {0.1, 0.4};
    macro.vignette = 0.25;
    cameras.push_back(macro);

    Camera office{.name = "office fluorescent"};
    office.kelvin = {3800, 4600};
    office.tint = {0.04, 0.1};
    office.whiteBalance = {0.6, 0.85};
    office.chroma = {0.8, 1.0};
    office.gain = {0.7, 0.9};
    office.offset = {0, 8};
    office.dome = {0.3, 0.6};
    office.glareShare = 0.4;
    office.blur = {0.8, 1.3};
    office.noise = {4, 7};
    office.jpegQuality = {60, 85};
    office.bodies = {B::kBeige, B::kLightBlue, B::kDarkBlue};
    office.grounds = {G::kWhite, G::kBlack, G::kSkin, G::kWood};
    office.closeUpShare = 0.1;
    office.hueTwist = {2, 8};
    office.crossTalk = {0.05, 0.12};
    office.toneCurve = {0, 0.3};
    office.vignette = 0.15;
    cameras.push_back(office);
    return cameras;
}

double Draw(Range range, cv::RNG& random) {
    return range.high > range.low ? random.uniform(range.low, range.high) : range.low;
}

template <typename T>
T OneOf(const std::vector<T>& choices, cv::RNG& random) {
    return choices[static_cast<std::size_t>(random.uniform(0, static_cast<int>(choices.size())))];
}

// A black body's light in linear sRGB, 6500 K neutral, its luminance 1.
cv::Vec3d LightOf(double kelvin, double tint) {
    const auto chromaticity = [](double t) {
        const double x =
            t <= 4000
                ? -0.2661239e9 / (t * t * t) - 0.2343589e6 / (t * t) + 0.8776956e3 / t + 0.179910
                : -3.0258469e9 / (t * t * t) + 2.1070379e6 / (t * t) + 0.2226347e3 / t + 0.240390;
        const double y =
            t <= 2222   ? -1.1063814 * x * x * x - 1.34811020 * x * x + 2.18555832 * x - 0.20219683
            : t <= 4000 ? -0.9549476 * x * x * x - 1.37418593 * x * x + 2.09137015 * x - 0.16748867
                        : 3.0817580 * x * x * x - 5.87338670 * x * x + 3.75112997 * x - 0.37001483;
        const double bigX = x / y, bigZ = (1 - x - y) / y;
        return cv::Vec3d(3.2406 * bigX - 1.5372 - 0.4986 * bigZ,
                         -0.9689 * bigX + 1.8758 + 0.0415 * bigZ,
                         0.0557 * bigX - 0.2040 + 1.0570 * bigZ);
    };
    const cv::Vec3d neutral = chromaticity(6500);
    cv::Vec3d light = chromaticity(kelvin);
    for (int i = 0; i < 3; ++i) light[i] = std::max(0.02, light[i] / neutral[i]);
    light[1] *= 1 + tint;
    const double luminance = 0.2126 * light[0] + 0.7152 * light[1] + 0.0722 * light[2];
    return light / luminance;
}

struct Shot {
    cv::Vec3d light;
    double whiteBalance, chroma, gain, offset, flare, blur, noise;
    int jpegQuality;
    cv::Matx33d crossTalk;  // rows summing to 1: greys stay grey, colours mix
    double hueTwist;        // radians about the grey axis
    double toneCurve, vignette;
};

// A sensor whose channels see some of each other's light, each row its own share.
cv::Matx33d CrossTalk(double share, cv::RNG& random) {
    cv::Matx33d mix = cv::Matx33d::eye();
    for (int row = 0; row < 3; ++row) {
        const double leak = share * random.uniform(0.5, 1.0), split = random.uniform(0.0, 1.0);
        mix(row, row) = 1 - leak;
        mix(row, (row + 1) % 3) = leak * split;
        mix(row, (row + 2) % 3) = leak * (1 - split);
    }
    return mix;
}

// The scene's light through the camera: cast, partial white balance, flare, vignetting and
// the channels' cross-talk; the sRGB curve, a hue turned about the grey axis, chroma,
// lightness and an S-shaped tone curve; optics, noise, JPEG. bgr out, 8 bits. The twist, the
// cross-talk and the curve lie outside what a per-photo chroma, gain and cast can undo.
cv::Mat Photographed(const cv::Mat& radiance, const Shot& shot, unsigned seed) {
    cv::Vec3d balance;
    for (int i = 0; i < 3; ++i) balance[i] = std::pow(shot.light[i], -shot.whiteBalance);
    cv::Vec3d seen = shot.light.mul(balance);
    const double luminance = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    seen /= luminance;
    cv::Mat lit = radiance.mul(cv::Scalar(seen[0], seen[1], seen[2]));
    lit = (lit + cv::Scalar(seen[0], seen[1], seen[2]) * shot.flare) / (1 + shot.flare);

    cv::Mat encoded(lit.size(), CV_32FC3);
    const double chroma = shot.chroma, gain = shot.gain, offset = shot.offset / 255;
    const double cosine = std::cos(shot.hueTwist), sine = std::sin(shot.hueTwist);
    const double half = 0.5 * std::hypot(lit.cols, lit.rows);
    lit.forEach<cv::Vec3f>([&](const cv::Vec3f& linear, const int* at) {
        const double r = std::hypot(at[1] - lit.cols / 2.0, at[0] - lit.rows / 2.0) / half;
        const cv::Vec3d mixed = shot.crossTalk * cv::Vec3d(linear[0], linear[1], linear[2]) *
                                (1 - shot.vignette * r * r);
        cv::Vec3d v;
        for (int i = 0; i < 3; ++i) {
            const double c = std::clamp(mixed[i], 0.0, 1.0);
            v[i] = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
        }
        const double grey = 0.299 * v[0] + 0.587 * v[1] + 0.114 * v[2];
        // Rodrigues' turn of the colour's offset from grey about the (1, 1, 1) axis.
        const cv::Vec3d off = v - cv::Vec3d::all(grey), axis = cv::Vec3d::all(1 / std::sqrt(3.0));
        const cv::Vec3d turned =
            off * cosine + axis.cross(off) * sine + axis * axis.dot(off) * (1 - cosine);
        cv::Vec3f& out = encoded.at<cv::Vec3f>(at[0], at[1]);
        // B, G, R order from here on.
        for (int i = 0; i < 3; ++i) {
            const double level = std::clamp(gain * (grey + chroma * turned[i]) + offset, 0.0, 1.0);
            out[2 - i] = static_cast<float>(
                255 * (level - shot.toneCurve * std::sin(2 * CV_PI * level) / (2 * CV_PI)));
        }
    });
    cv::Mat bgr;
    encoded.convertTo(bgr, CV_8UC3);
    if (shot.blur > 0.3) cv::GaussianBlur(bgr, bgr, {0, 0}, shot.blur);
    bgr = WithSensorNoise(bgr, shot.noise, seed);
    if (shot.jpegQuality > 0) {
        std::vector<unsigned char> bytes;
        cv::imencode(".jpg", bgr, bytes, {cv::IMWRITE_JPEG_QUALITY, shot.jpegQuality});
        bgr = cv::imdecode(bytes, cv::IMREAD_COLOR);
    }
    return bgr;
}

RenderedPhoto Rendered(const Camera& camera, unsigned photoSeed) {
    cv::RNG random(0xCA3E8AULL + static_cast<std::uint64_t>(photoSeed) * 0x9E3779B97F4A7C15ULL);
    const double which = random.uniform(0.0, 1.0);
    int bandCount = 5;
    if (which < camera.bandCountShares[0]) {
        bandCount = 3;
    } else if (which < camera.bandCountShares[0] + camera.bandCountShares[1]) {
        bandCount = 4;
    }
    const StandardPart part = RandomStandardPart(bandCount, random);

    ResistorScene scene{.colours = part.colours, .frame = camera.frame, .seed = photoSeed};
    scene.body = OneOf(camera.bodies, random);
    scene.ground = OneOf(camera.grounds, random);
    const double width = camera.frame.width;
    if (random.uniform(0.0, 1.0) < camera.closeUpShare) {
        scene.length = width * random.uniform(0.95, 1.2);
        scene.degrees = random.uniform(-12.0, 12.0) + (random.uniform(0, 2) == 0 ? 0 : 180);
        scene.centre =
            cv::Point2f(static_cast<float>(width / 2 + random.uniform(-0.04, 0.04) * width),
                        static_cast<float>(camera.frame.height / 2.0));
    } else {
        scene.length = width * Draw(camera.bodyLength, random);
        scene.degrees = random.uniform(0.0, 360.0);
        scene.centre =
            cv::Point2f(static_cast<float>(width * random.uniform(0.4, 0.6)),
                        static_cast<float>(camera.frame.height * random.uniform(0.4, 0.6)));
    }
    scene.dome = Draw(camera.dome, random);
    scene.glare = random.uniform(0.0, 1.0) < camera.glareShare ? Draw(camera.glare, random) : 0;

    const Shot shot{.light = LightOf(Draw(camera.kelvin, random), Draw(camera.tint, random)),
                    .whiteBalance = Draw(camera.whiteBalance, random),
                    .chroma = Draw(camera.chroma, random),
                    .gain = Draw(camera.gain, random),
                    .offset = Draw(camera.offset, random),
                    .flare = 0.08 * scene.dome,
                    .blur = Draw(camera.blur, random),
                    .noise = Draw(camera.noise, random),
                    .jpegQuality = static_cast<int>(std::lround(Draw(camera.jpegQuality, random))),
                    .crossTalk = CrossTalk(Draw(camera.crossTalk, random), random),
                    .hueTwist = Draw(camera.hueTwist, random) * CV_PI / 180,
                    .toneCurve = Draw(camera.toneCurve, random),
                    .vignette = camera.vignette};
    const SceneLight light = SceneRadiance(scene);
    return {Photographed(light.radiance, shot, photoSeed), part.ohms, part.colours, camera.name,
            light.bandCentres};
}

}  // namespace

const std::vector<Camera>& RenderedCameras() {
    static const std::vector<Camera> cameras = MakeCameras();
    return cameras;
}

std::vector<RenderedPhoto> RenderCamera(const Camera& camera, int count, unsigned seed) {
    unsigned named = 2166136261U;  // FNV-1a of the name: the same on every platform
    for (const char letter : camera.name)
        named = (named ^ static_cast<unsigned char>(letter)) * 16777619U;
    std::vector<RenderedPhoto> photos;
    for (int i = 0; i < count; ++i) {
        photos.push_back(Rendered(camera, named * 31U + seed * 7919U + static_cast<unsigned>(i)));
    }
    return photos;
}
