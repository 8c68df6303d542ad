// SPDX-License-Identifier: MIT
#include "DrawnResistor.h"

#include <array>
#include <cmath>
#include <opencv2/imgproc.hpp>

#include "SensorNoise.h"

namespace {

// The band paints in sRGB as a photo of them in neutral light shows them, by colour
// number − 1.
constexpr std::array<std::array<double, 3>, 12> kPaintRgb{{
    {158, 160, 160},  // silver
    {150, 102, 45},   // gold
    {55, 50, 45},     // black
    {140, 75, 55},    // brown
    {185, 40, 40},    // red
    {225, 130, 50},   // orange
    {225, 195, 40},   // yellow
    {20, 110, 80},    // green
    {40, 75, 125},    // blue
    {125, 85, 155},   // violet
    {150, 150, 150},  // grey
    {230, 230, 225},  // white
}};

// Colour numbers start at 1, so colour 1 reads entry 0. The table holds RGB and the images here
// are BGR, hence the reversed order on return.
cv::Scalar Paint(int colour) {
    const auto& [r, g, b] = kPaintRgb[static_cast<std::size_t>(colour - 1)];
    return {b, g, r};
}

}  // namespace

// Four bands land at 0.22, 0.36, 0.50 and 0.8, five at 0.22, 0.33, 0.44, 0.55 and 0.8. Three bands
// have no tolerance band to set apart, so they are spaced evenly.
std::vector<double> BandPlaces(std::size_t count) {
    if (count == 3) return {0.3, 0.45, 0.6};
    std::vector<double> places;
    const double step = count == 5 ? 0.11 : 0.14;
    for (std::size_t i = 0; i + 1 < count; ++i)
        places.push_back(0.22 + step * static_cast<double>(i));
    places.push_back(0.8);
    return places;
}

cv::Mat DrawnResistor(const std::vector<int>& colours, double degrees, cv::Scalar background,
                      cv::Scalar bodyColour) {
    constexpr int kWidth = 800, kHeight = 600, kLength = 300, kThickness = 90;
    cv::Mat body(kThickness, kLength, CV_8UC3, bodyColour);
    const std::vector<double> places = BandPlaces(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // A band at 0.8 is centred on column 240 and, being 22 wide, covers columns 229 to 250.
        const int centre = static_cast<int>(places[i] * kLength);
        cv::rectangle(body, cv::Rect(centre - 11, 0, 22, kThickness), Paint(colours[i]),
                      cv::FILLED);
    }
    // The cylinder's shading across its axis.
    for (int y = 0; y < kThickness; ++y) {
        // Runs from −1 at the top row through 0 at row 45, so the square root stays real and the
        // brightness goes from 0.75 at the edge to 1 in the middle. Shading after the bands are
        // painted darkens them along with the body.
        const double across = (y - kThickness / 2.0) / (kThickness / 2.0);
        body.row(y) *= 0.75 + 0.25 * std::sqrt(1 - across * across);
    }

    cv::Mat photo(kHeight, kWidth, CV_8UC3, background);
    const cv::Point2f centre(kWidth / 2.0F, kHeight / 2.0F);
    const double radians = degrees * CV_PI / 180;
    const cv::Point2f axis(static_cast<float>(std::cos(radians)),
                           static_cast<float>(std::sin(radians)));
    // The lead is one line through the centre, drawn before the body so that the body covers its
    // middle part.
    cv::line(photo, centre - axis * 380.0F, centre + axis * 380.0F, cv::Scalar(150, 150, 155), 7,
             cv::LINE_AA);
    // OpenCV turns counter-clockwise for positive angles, while the axis above, with y pointing
    // down, turns clockwise; the minus sign keeps body and leads aligned. The two additions then
    // move the body's centre to the photo's, by 250 and 255 pixels.
    cv::Mat turn = cv::getRotationMatrix2D({kLength / 2.0F, kThickness / 2.0F}, -degrees, 1);
    turn.at<double>(0, 2) += centre.x - kLength / 2.0;
    turn.at<double>(1, 2) += centre.y - kThickness / 2.0;
    cv::Mat mask(kThickness, kLength, CV_8U, cv::Scalar(0));
    cv::ellipse(
        mask,
        cv::RotatedRect({kLength / 2.0F, kThickness / 2.0F}, cv::Size2f(kLength, kThickness), 0),
        255, cv::FILLED);
    // Squares off the ellipse's middle, columns 45 to 254, so only the two ends stay rounded.
    cv::rectangle(mask, cv::Rect(kThickness / 2, 0, kLength - kThickness, kThickness), 255,
                  cv::FILLED);
    cv::Mat placedBody, placedMask;
    cv::warpAffine(body, placedBody, turn, photo.size());
    cv::warpAffine(mask, placedMask, turn, photo.size());
    placedBody.copyTo(photo, placedMask);

    // Blurring first softens the drawn edges; done after the noise, it would smooth that away too.
    cv::GaussianBlur(photo, photo, {5, 5}, 1.2);
    return WithSensorNoise(photo, 3);
}
