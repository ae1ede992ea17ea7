#pragma once

#include "platform/ui/layers/layer.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace velkaro {

// A blur whose strength follows a mask: where the mask is opaque the backdrop shows blurred at the
// full radius, where it is transparent it shows untouched, and in between the two mix by the mask's
// alpha. The mask is stretched over the layer's whole bounds, so it can be made at any size, and
// keeps its place where only part of the layer shows.
class MaskedBlurBackdrop : public ui::BackdropEffect {
public:
    // radius in points, as the blur effects take it.
    explicit MaskedBlurBackdrop(double radius) : radius_(radius) {}

    double radius() const { return radius_; }
    QImage mask() const;
    void setMask(QImage mask);

    // Allowed, the blur is worked out on a copy box-reduced by the largest whole factor whose blur
    // still spans minimumWorkingSigma pixels, its sigma trimmed by what the reduction and the stretch
    // back spread, then stretched back: the same look for a fraction of the work. Off by default: a
    // backdrop that scrolls as a whole reuses its rows only at full size.
    bool isReducedBlurAllowed() const;
    void setReducedBlurAllowed(bool allowed);
    static constexpr double minimumWorkingSigma = 1;
    // The factor a blur of sigma pixels is reduced by when that is allowed (1: none).
    static int reductionFor(double sigma);

    QImage filter(const QImage& beneath, double scale, const imaging::RowSplitter& split) const override;
    QImage filterPart(const QImage& beneath, const QRect& whole, double scale, const imaging::RowSplitter& split) const override;
    // How many rows the last filter blurred anew (the rest came back from the picture before), rows of
    // the reduced copy where it worked on one.
    int rowsBlurredLastTime() const;
    std::uint64_t revision() const override;

private:
    // A picture holding row y in row (base + y) % height: a move turns it instead of copying its rows.
    struct Ring {
        QImage picture;
        int base = 0;
    };
    // Runs over a chunk of rows once the blurred ring holds them.
    using FinishRows = std::function<void(const QImage& blurred, int base, int begin, int end)>;
    // The blur of source's first count rows, reusing the blurred rows of the last picture for rows whose
    // neighbourhood came back unchanged or moved as a whole (a scroll by whole pixels): only the rows new
    // to the band are blurred. finish then runs over rows [0, max(count, total)) in the same chunks.
    Ring blurredReusing(const QImage& source, int count, double sigma, const imaging::RowSplitter& split, int total = 0,
                        const FinishRows& finish = {}) const;

    // A picture of that size and format no one else holds: a spare one, or a new one. Fresh pages cost
    // the kernel more than the rows' own work, so the frame's pictures come back frame after frame.
    QImage takePicture(QSize size, QImage::Format format) const;
    // Keeps a picture for takePicture once everyone else lets go of it.
    void keepSpare(QImage picture) const;
    static constexpr std::size_t mostSparePictures = 6;

    const double radius_;
    struct Kept {
        // Rings, both at base.
        QImage rows;
        QImage blurred;
        int base = 0;
        double sigma = 0;
        std::vector<std::uint64_t> hashes;
        int rowsBlurred = 0;
    };
    mutable std::mutex keptMutex_;
    mutable Kept kept_;
    mutable std::mutex spareMutex_;
    mutable std::vector<QImage> spare_;
    mutable std::mutex mutex_;  // the renderer filters on its own threads while main may set a mask
    QImage mask_;
    bool reducedBlurAllowed_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace velkaro
