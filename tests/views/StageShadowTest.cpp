#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

#include "views/canvas/StageShadow.h"

namespace stage_shadow_test {

using orbisane::views::canvas::blurredShadowSquare;

namespace {

// The blurred square worked out the long way: the square's coverage convolved with the whole
// two-dimensional kernel (the same truncated, normalised Gaussian the shadow uses), in doubles.
std::vector<double> referenceCoverage(int pad, double sigma) {
  const int side = 4 * pad;
  std::vector<double> kernel(2 * pad + 1);
  double sum = 0;
  for (int i = -pad; i <= pad; ++i) sum += kernel[i + pad] = std::exp(-(i * i) / (2 * sigma * sigma));
  for (double& weight : kernel) weight /= sum;
  const auto covered = [pad](int v) { return v >= pad && v < 3 * pad; };
  std::vector<double> coverage(side * side, 0);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      double value = 0;
      for (int j = -pad; j <= pad; ++j) {
        for (int i = -pad; i <= pad; ++i) {
          if (covered(x + i) && covered(y + j)) value += kernel[i + pad] * kernel[j + pad];
        }
      }
      coverage[y * side + x] = value;
    }
  }
  return coverage;
}

}  // namespace

TEST(StageShadow, TheBlurredSquareMatchesTheFullConvolution) {
  struct Case {
    int pad;
    double sigma;
    QColor color;
  };
  // The canvas stage's own shadow (blur 16), a small blur and a tiny one, in three colours (one given
  // as hue, saturation and value).
  const Case cases[] = {{30, 9.73760, QColor(0, 0, 0, 138)},
                        {9, 2.80940, QColor(40, 20, 200, 255)},
                        {2, 0.5, QColor(0, 0, 0, 138)},
                        {12, 3.8, QColor::fromHsv(200, 120, 90, 77)}};
  for (const Case& c : cases) {
    const QImage image = blurredShadowSquare(c.pad, c.sigma, c.color);
    ASSERT_EQ(image.size(), QSize(4 * c.pad, 4 * c.pad)) << c.pad;
    const std::vector<double> coverage = referenceCoverage(c.pad, c.sigma);
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        const double expected = c.color.alpha() * std::clamp(coverage[y * image.width() + x], 0.0, 1.0);
        worst = std::max(worst, std::abs(pixel.alpha() - static_cast<int>(std::lround(expected))));
        // Every pixel keeps the shadow's colour (read back from the premultiplied image).
        if (pixel.alpha() >= 64) {
          EXPECT_NEAR(pixel.red(), c.color.red(), 4) << c.pad << " at " << x << "," << y;
          EXPECT_NEAR(pixel.blue(), c.color.blue(), 4) << c.pad << " at " << x << "," << y;
        }
      }
    }
    EXPECT_LE(worst, 1) << "pad " << c.pad;
    // Darkest in the middle, fading out towards the edges.
    const int middle = 2 * c.pad;
    EXPECT_GT(image.pixelColor(middle, middle).alpha(), image.pixelColor(0, middle).alpha());
  }
}

}  // namespace stage_shadow_test
