// SPDX-License-Identifier: MIT
#pragma once

// A resistor on a table as the light leaves it, before any camera: paints as real parts carry
// them (a little different from part to part), a body with wider end caps, leads, the
// cylinder's shading, its shadow, a specular streak along it, on a plain or textured ground.

#include <opencv2/core.hpp>
#include <vector>

enum class BodyPaint { kBeige, kLightBlue, kGreen, kDarkBlue };
enum class Ground { kWhite, kBlack, kGreen, kWood, kSkin };

struct ResistorScene {
    std::vector<int> colours;  // colour numbers in reading order, 3 to 5
    BodyPaint body = BodyPaint::kBeige;
    Ground ground = Ground::kWhite;
    cv::Size frame{800, 600};
    cv::Point2f centre{400, 300};  // the body's middle
    double length = 300;           // the body's, in pixels
    double degrees = 0;            // the axis from the first band to the last, clockwise
    double dome = 0;               // 0: one lamp, shading and a shadow; 1: flat dome light
    double glare = 0;              // the streak's strength, 0 for none, 1 for a bright one
    unsigned seed = 0;             // the paints' and the ground's variation
};

struct SceneLight {
    cv::Mat radiance;  // linear RGB, float, in R, G, B order: 1 is white paper under the light
    std::vector<cv::Point2f> bandCentres;  // in reading order, in the frame's pixels
};

SceneLight SceneRadiance(const ResistorScene& scene);

// The band paints in sRGB as a photo of them in neutral light shows them, of one of the
// makers whose parts are drawn, each part all of one maker's: not the screen colours (brown a
// dark reddish or a chocolate brown, gold a dull ochre, silver a grey).
inline constexpr int kPaintMakers = 2;
cv::Vec3d PaintSrgb(int colour, int maker);
