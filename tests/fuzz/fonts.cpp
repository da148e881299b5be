// There is no GDI here: every character but the blank is an ellipse.
#include "model/fonts.h"

namespace workbench {

const Glyph& GlyphOf(char16_t character, const std::string&, bool, bool) {
    static const Path outline = EllipsePath({0.3, 0.35}, 0.25, 0.35);
    static const Glyph letter{outline, outline.Bounds(), 0.6}, blank{.advance = 0.3};
    return character == u' ' ? blank : letter;
}

}  // namespace workbench
