// SPDX-License-Identifier: MIT
#pragma once

// Cameras nobody tuned the reader to, rendered: each a fixed spread of light, white balance,
// colour response, exposure, optics and compression, photographing parts of standard values
// on its own bodies and grounds. The same camera, count and seed give the same photos.

#include <opencv2/core.hpp>
#include <string>
#include <vector>

#include "ResistorScene.h"

struct Range {
    double low = 0, high = 0;
};

struct Camera {
    std::string name;
    cv::Size frame{800, 600};
    Range kelvin{6500, 6500};  // the light's colour temperature
    Range tint{0, 0};          // its green (+) or magenta (−) cast, as a share of green
    Range whiteBalance{1, 1};  // how much of the cast the camera takes out, 0..1
    Range chroma{1, 1};        // below 1 compressed, above 1 stretched, about the grey
    Range gain{1, 1};          // lightness out = gain × lightness in + offset (8-bit steps)
    Range offset{0, 0};
    Range dome{0, 0};         // 0: one lamp; 1: flat dome light, low contrast, washed out
    Range hueTwist{0, 0};     // degrees, every hue turned about the grey axis
    Range crossTalk{0, 0};    // the share of a channel's light its neighbours see
    Range toneCurve{0, 0};    // an S-curve's strength, 0..1: darks darker, lights lighter
    double vignette = 0;      // the corners' light lost, as a share
    double glareShare = 0;    // the share of photos with a specular streak along the body
    Range glare{0.3, 0.8};    // its strength when there is one
    Range blur{0.8, 0.8};     // Gaussian, sigma in pixels
    Range noise{2, 2};        // sigma in 8-bit steps
    Range jpegQuality{0, 0};  // 0: no JPEG
    std::vector<BodyPaint> bodies{BodyPaint::kBeige};
    std::vector<Ground> grounds{Ground::kWhite};
    double closeUpShare = 0;     // photos whose body fills the frame
    Range bodyLength{0.3, 0.5};  // the body against the frame's width, other photos
    std::vector<double> bandCountShares{0.15, 0.55, 0.3};  // 3, 4 and 5 bands
};

// Seven cameras: a phone in daylight, a lab's dome light, a desk lamp, a cheap webcam, vivid
// colours in cold shade, macro close-ups, an office's fluorescent light.
const std::vector<Camera>& RenderedCameras();

struct RenderedPhoto {
    cv::Mat bgr;               // 8-bit, three channels, decoded back when the camera is JPEG
    double ohms = 0;           // the part's nominal value
    std::vector<int> colours;  // its bands in reading order
    std::string camera;
    std::vector<cv::Point2f> bandCentres;  // each band's middle on the axis, reading order
};

// count photos of the camera; photo i is the same whatever the count.
std::vector<RenderedPhoto> RenderCamera(const Camera& camera, int count, unsigned seed);
