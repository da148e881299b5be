/*
 * Paints a scene's marks onto ink plates, band by band, and hands the finished bands to the
 * stream. RenderBands collects the inks, sizes the canvas and moves it over the picture; Painter
 * walks the marks for each position. Clips and masks are kept as a stack of stencils, and only the
 * top one is consulted, because each new one already includes those around it.
 */
#include "formats/render/renderer.h"

#include "formats/render/brush.h"
#include "formats/render/stroke.h"
#include "model/samples.h"

namespace workbench {
namespace {

using Kind = Mark::Kind;

// Where paint gets through: all of a box, or as much as a mask over it lets.
struct Stencil {
    size_t IndexOf(int x, int y) const {
        return size_t(y - maskBox.top) * maskBox.Width() + (x - maskBox.left);
    }

    // The mask belongs to maskBox, not to box: an upright clip can make box smaller and go on
    // using the outer mask, so positions in it must be counted from maskBox.
    PixelBox box, maskBox = {};
    std::shared_ptr<std::vector<uint8_t>> mask;
};

// Paints the part of a scene that falls on the plates.
class Painter {
public:
    Painter(const InkSet& inks, Canvas& canvas, bool opacity, bool antiAliased)
        : inks_(inks),
          canvas_(canvas),
          opacity_(opacity),
          antiAliased_(antiAliased),
          rasteriser_(antiAliased) {}

    void Paint(const Scene& scene, const Matrix& toPixels, const PixelBox& box) {
        toPixels_ = toPixels;
        stencils_ = {{box}};
        // A mark that misses the stencil is skipped. For a clip or a mask, i moves to its End mark
        // and the loop then steps past it, so nothing is popped that was not pushed.
        for (size_t i = 0; i < scene.marks.size(); ++i) {
            const Mark& mark = scene.marks[i];
            if (mark.kind == Kind::End)
                stencils_.pop_back();
            else if (mark.bounds.Empty() ||
                     stencils_.back().box.Touched(InPixels(mark.bounds).Grown(1)).Empty())
                i = mark.Opens() ? mark.end : i;
            else if (mark.Opens())
                stencils_.push_back(Narrowed(mark));
            else
                Paint(mark);
        }
    }

private:
    // Two opposite corners are enough because toPixels_ only scales, flips and shifts.
    Box InPixels(const Box& box) const {
        return Box::Between(toPixels_(box.At({0, 0})), toPixels_(box.At({1, 1})));
    }

    // Pictures and clips that abut would leave a seam, were their edges smoothed.
    bool Snaps(const Mark& mark) const {
        // A mask has no path, so that is asked first. With smoothing off, upright areas snap as
        // well.
        return mark.path && mark.kind != Kind::Line &&
               (mark.kind == Kind::Picture || mark.kind == Kind::Clip || !antiAliased_) &&
               IsUprightRectangle(*mark.path, mark.matrix.Then(toPixels_));
    }

    void Cover(const Mark& mark, const Rasteriser::Take& take) {
        const PixelBox& within = stencils_.back().box;
        const Matrix matrix = mark.matrix.Then(toPixels_);
        if (mark.kind == Kind::Mask || Snaps(mark)) {
            const PixelBox box =
                mark.path ? within.Snapped(InPixels(mark.bounds)) : within.Touched(InPixels(mark.bounds));
            // Height alone does not rule out a box without width, which would otherwise give runs
            // of length zero.
            for (int y = box.top; y < box.bottom && !box.Empty(); ++y)
                take({box.left, y, box.Width(), nullptr});
        } else if (mark.kind == Kind::Line) {
            // A hairline must not vanish.
            const double pixel = 1 / std::min(toPixels_.a, -toPixels_.d);
            // The size of a pixel on the page; d is negative because y is flipped. With smoothing,
            // half a pixel of width is enough to leave a trace. Without it a pixel needs half
            // cover to count, hence a width just over one pixel.
            Outline outline = *mark.outline;
            outline.width = std::max(outline.width, antiAliased_ ? pixel / 2 : pixel * 1.01);
            // The path goes to the page before it is stroked, so the mark's own matrix does not
            // stretch the line's width.
            rasteriser_.Fill(StrokedArea(mark.path->Transformed(mark.matrix), outline, pixel / 20), toPixels_,
                             within, take);
        } else {
            rasteriser_.Fill(*mark.path, matrix, within, take);
        }
    }

    // Multiplies the run's cover by as many factors.
    void Weaken(CoveredRun& run, const uint8_t* factors) {
        // The result goes to cover_, where run.cover may already point; transform may write over
        // its own input. A run without cover borrows the factors themselves, so they must last
        // until it has been painted.
        if (run.cover) std::transform(factors, factors + run.length, run.cover, cover_.begin(), Product);
        run.cover = run.cover ? cover_.data() : factors;
    }

    void Weaken(CoveredRun& run, const Stencil& stencil) {
        if (stencil.mask) Weaken(run, &(*stencil.mask)[stencil.IndexOf(run.x, run.y)]);
    }

    Stencil Narrowed(const Mark& mark) {
        const Stencil& outer = stencils_.back();
        // An upright clip needs no mask of its own; a smaller box does the same work.
        if (Snaps(mark)) return {outer.box.Snapped(InPixels(mark.bounds)), outer.maskBox, outer.mask};
        const PixelBox box = outer.box.Touched(InPixels(mark.bounds).Grown(1));
        // The new mask starts at zero, so pixels that no run reaches stay closed.
        const Stencil inner{box, box,
                            std::make_shared<std::vector<uint8_t>>(size_t(box.Width()) * box.Height())};
        const auto store = [&](CoveredRun run) {
            // Taking in the outer mask here is what lets later marks look at the top stencil
            // alone.
            Weaken(run, outer);
            uint8_t* mask = &(*inner.mask)[inner.IndexOf(run.x, run.y)];
            run.cover ? std::copy_n(run.cover, run.length, mask) : std::fill_n(mask, run.length, 255);
        };
        mark.kind == Kind::Clip ? Cover(mark, store) : Fade(mark, store);
        return inner;
    }

    // The stops' greys serve as opacities, with 255 letting everything through. A table of 256
    // steps is made once; then cover_ first receives each pixel's step and is turned into opacity
    // in place. A mask's runs come without cover, so none is lost.
    void Fade(const Mark& mask, const Rasteriser::Take& take) {
        std::vector<double> greys;
        for (const FountainStop& stop : mask.fountain->stops)
            greys.push_back(stop.colour.ToGrey().channels[0] / 255.0);
        const std::array blend = FountainSteps::Blend(mask.fountain->stops, greys);
        const FountainSteps steps(mask, toPixels_);
        Cover(mask, [&](CoveredRun run) {
            steps.Read(run, cover_.data());
            for (int i = 0; i < run.length; ++i) cover_[i] = blend[cover_[i]];
            run.cover = cover_.data();
            take(run);
        });
    }

    void Paint(const Mark& mark) {
        Brush brush(mark, toPixels_, inks_);
        const Mixing& mixing = mark.mixing;
        // One row of the same opacity, as wide as the widest run the stencil allows. An opacity of
        // 0.5 gives 128.
        const std::vector<uint8_t> veil(mixing.opacity < 1 ? stencils_.back().box.Width() : 0,
                                        uint8_t(std::lround(mixing.opacity * 255)));
        Cover(mark, [&](CoveredRun run) {
            // Asked before the opacity, which belongs to the run the brush was last asked about.
            const std::vector<Dose>& doses = brush.Doses(run);
            Weaken(run, stencils_.back());
            if (!veil.empty()) Weaken(run, veil.data());
            if (brush.Opacity()) Weaken(run, brush.Opacity());
            for (const Dose& dose : doses) canvas_.Paint(run, dose, mixing.merge);
            // The plate after the last ink gathers how much of the paper is covered. Removing ink
            // covers nothing, so it is left out.
            if (opacity_ && mixing.merge != MergeMode::RemoveInks)
                canvas_.Paint(run, {inks_.size(), 255}, MergeMode::Normal);
        });
    }

    const InkSet& inks_;
    Canvas& canvas_;
    const bool opacity_, antiAliased_;
    Rasteriser rasteriser_;
    Matrix toPixels_;
    std::vector<Stencil> stencils_;
    std::vector<uint8_t> cover_ = std::vector<uint8_t>(Rasteriser::kWidest);
};

void RenderBands(const Scene& scene, const Box& area, const RasterFormat& format, bool antiAliased,
                 const RasterStream::Take& take) {
    // The inks have to be complete before the canvas is made, for they decide its number of plates
    // and the height of a band.
    InkSet inks;
    for (const Mark& mark : scene.marks)
        for (const Colour& colour : mark.Colours()) inks.Add(colour);

    constexpr size_t kBandSize = 4 << 20;
    constexpr int kStep = RasterStream::kRowsAtOnce;
    const int width = std::min(format.width, Rasteriser::kWidest);
    // As many rows as keep the ink plates near kBandSize, rounded down to a multiple of kStep but
    // at least one kStep. Four inks at a width of 1000 leave room for 1048 rows before rounding.
    const int height =
        std::min(format.height, std::max(1, int(kBandSize / inks.size() / format.width / kStep)) * kStep);
    Canvas canvas(inks, format.alpha, width, height);
    Painter painter(inks, canvas, format.alpha, antiAliased);
    Raster band{format, std::vector<uint8_t>(format.RowSize() * height)};

    const Point scale{format.width / area.Width(), format.height / area.Height()};
    for (int top = 0; top < format.height; top += height) {
        band.height = std::min(height, format.height - top);
        // A picture wider than the canvas is painted in several columns, and the band is handed on
        // only when they are all in it.
        for (int left = 0; left < format.width; left += width) {
            canvas.Clear();
            painter.Paint(scene,
                          {scale.x, 0, 0, -scale.y, -area.left * scale.x - left, area.top * scale.y - top},
                          {0, 0, std::min(width, format.width - left), band.height});
            canvas.Print(band, left);
        }
        take(band);
    }
}

}  // namespace

// Nothing is painted yet: the work is done when the stream calls the function. Area and format are
// copied into it, the scene is only referred to.
RasterStream Render(const Scene& scene, const Box& area, const RasterFormat& format, bool antiAliased) {
    return {format, [=, &scene](const RasterStream::Take& take) {
                RenderBands(scene, area, format, antiAliased, take);
            }};
}

}  // namespace workbench
