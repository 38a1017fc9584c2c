/*
 * Draws pictures, nine-patches, shapes and text through an SDL renderer into a letterboxed part of
 * the output. beginFrame computes the box and sets the clip, so it must come before the drawing
 * calls, which map node coordinates (y up) to output pixels with toOutput. Pictures, text blocks
 * and solid colours are kept as textures in three caches, stamped with frame_ when used; endFrame
 * flushes the drawing and from time to time drops those left unused. Images, nine-patch cells and
 * text meet in drawTextured, while round and rotated shapes meet in fillFan.
 */
#include "engine/backends/sdl/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/headless/HeadlessServices.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine::sdl {
namespace {

constexpr float kPi = 3.14159265358979323846f;
// Texts and solid colours not drawn for this many frames give their texture
// back; pictures (dearer to decode again) after a longer while.
constexpr std::uint64_t kKeepFrames = 300;
// At 60 frames a second this is 30 seconds, against 5 for texts and solids.
constexpr std::uint64_t kPictureKeepFrames = 1800;
// An entry can outlive its limit until the next sweep: a text last drawn in frame 60 is exactly
// 300 frames old in frame 360, stays, and goes in frame 480.
constexpr std::uint64_t kSweepEvery = 120;

SDL_Color sdlColor(const Color4& c) { return {c.r, c.g, c.b, c.a}; }

// Compared exactly: even a tiny rotation takes the triangle path. A negative scale still counts as
// aligned, and drawTextured turns it into a flip.
bool axisAligned(const Transform& t) { return t.b == 0.0f && t.c == 0.0f; }

// No pixel lets anything through: such a picture is copied, not blended,
// which is several times faster in the software renderer.
bool isOpaque(SDL_Surface* surface) {
    // A colour key makes pixels transparent whatever their alpha says.
    if (SDL_HasColorKey(surface) == SDL_TRUE) return false;
    // Without an alpha mask there is nothing to scan. Paletted pictures have no mask either, but
    // their palette entries can carry alpha, so they go through the scan.
    if (surface->format->Amask == 0 && !surface->format->palette) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // Blending an opaque picture only costs time, while copying a translucent one would look
    // wrong, so doubt counts as not opaque.
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        // Rows are stepped by pitch, in bytes, since a row may be padded beyond its pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(argb);
    return opaque;
}

// Holds what changes the pixels of a text block. Colour is left out because it is applied as a
// tint when drawing, and vertical alignment because it only moves the whole block; horizontal
// alignment is in because it shifts the lines against each other. The separators keep neighbouring
// fields from running together.
std::string textKey(const TextStyle& style, const std::string& text, float wrapWidth) {
    std::string key = style.fontFile;
    key += '\x1f';
    key += std::to_string(style.fontSize);
    key += '\x1f';
    key += std::to_string(wrapWidth);
    key += '\x1f';
    key += static_cast<char>('0' + static_cast<int>(style.hAlign));
    key += '\x1f';
    key += text;
    return key;
}

}  // namespace

// The renderer and the fonts are borrowed, and both must outlive the canvas. If the renderer
// cannot be queried, it is treated as not being the software one.
Canvas::Canvas(SDL_Renderer* target, headless::FontText& fonts) : target_(target), fonts_(fonts) {
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(target_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// SDL frees a renderer's textures along with it, so the canvas must be destroyed while its
// renderer still exists.
Canvas::~Canvas() {
    for (auto& [path, picture] : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    for (auto& [key, block] : texts_)
        if (block.texture) SDL_DestroyTexture(block.texture);
    for (auto& [key, solid] : solids_)
        if (solid.texture) SDL_DestroyTexture(solid.texture);
}

// ---- frame --------------------------------------------------------------------

void Canvas::beginFrame() {
    // Cache entries used from here on carry this number, and dropStale measures their age against
    // it.
    ++frame_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    // Worked out anew each frame, so a resized output takes effect at the next beginFrame.
    box_ = Letterbox::fit(Director::instance().windowSize(), Size(static_cast<float>(w), static_cast<float>(h)));
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    // The black covers the whole output, which is what gives the bars their colour.
    SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
    SDL_RenderClear(target_);
    // Nothing drawn spills into the bars.
    const PixelRect v = box_.viewport();
    const SDL_Rect clip{v.x, v.y, v.w, v.h};
    SDL_RenderSetClipRect(target_, &clip);
}

void Canvas::endFrame() {
    // Queued drawing is carried out before dropStale may destroy the textures it uses. Nothing is
    // presented here; that is left to the caller.
    SDL_RenderFlush(target_);
    if (frame_ % kSweepEvery == 0) dropStale();
}

void Canvas::dropStale() {
    // Generic because the three caches hold different entry types; it relies only on their texture
    // and lastUsed fields.
    const auto sweep = [this](auto& cache, std::uint64_t keep, bool keepBroken) {
        for (auto it = cache.begin(); it != cache.end();) {
            const bool broken = it->second.texture == nullptr;
            if (!(broken && keepBroken) && frame_ - it->second.lastUsed > keep) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                // erase returns the following entry, so the iterator is not advanced a second
                // time.
                it = cache.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(texts_, kKeepFrames, false);
    sweep(solids_, kKeepFrames, false);
    // A picture that cannot be decoded stays known, so that it is reported once.
    sweep(pictures_, kPictureKeepFrames, true);
}

// Takes output pixels, not node coordinates. It copies part of a cached one-colour texture, as
// large as the viewport, with the wanted alpha.
void Canvas::blendSolid(float x, float y, float w, float h, const Color4& color) {
    const PixelRect v = box_.viewport();
    // The edges are rounded, not the width, so neighbours meet without a gap or overlap: x = 10.4
    // with w = 5.3 covers 10 to 16, and a rectangle starting at 15.7 begins at 16. Clamping to the
    // viewport also keeps the source rectangle inside the texture.
    const int x0 = std::max(v.x, static_cast<int>(std::lround(x)));
    const int y0 = std::max(v.y, static_cast<int>(std::lround(y)));
    const int x1 = std::min(v.x + v.w, static_cast<int>(std::lround(x + w)));
    const int y1 = std::min(v.y + v.h, static_cast<int>(std::lround(y + h)));
    if (x1 <= x0 || y1 <= y0) return;
    // Alpha is not in the key, so a fade through many alpha values uses one texture.
    const std::uint32_t key = (static_cast<std::uint32_t>(color.r) << 16) | (static_cast<std::uint32_t>(color.g) << 8) | color.b;
    Solid& solid = solids_[key];
    // Made again only when the viewport has outgrown it; a smaller viewport uses a part.
    if (!solid.texture || solid.width < v.w || solid.height < v.h) {
        if (solid.texture) SDL_DestroyTexture(solid.texture);
        // Clears the pointer to the destroyed texture, in case no new one can be made.
        solid = {};
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, v.w, v.h, 32, SDL_PIXELFORMAT_RGB888)) {
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, color.r, color.g, color.b));
            solid.texture = SDL_CreateTextureFromSurface(target_, s);
            SDL_FreeSurface(s);
        }
        solid.width = v.w;
        solid.height = v.h;
    }
    solid.lastUsed = frame_;
    if (!solid.texture) {  // out of memory: the slow way
        const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(target_, &r);
        return;
    }
    // Same size both sides: a plain copy with constant alpha, no stretching.
    const SDL_Rect src{0, 0, x1 - x0, y1 - y0};
    const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    // Alpha stays set on a texture between draws and this one is shared, so it is set each time.
    SDL_SetTextureAlphaMod(solid.texture, color.a);
    SDL_SetTextureBlendMode(solid.texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(target_, solid.texture, &src, &dst);
}

// ---- pictures -------------------------------------------------------------------

const Canvas::Picture& Canvas::picture(const std::string& path) {
    // A cached picture is not compared with its file again; a changed file shows only after the
    // entry has been dropped. The path goes straight to IMG_Load, so it must already be one that
    // can be opened.
    if (const auto it = pictures_.find(path); it != pictures_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    Picture picture;
    picture.lastUsed = frame_;
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        picture.width = surface->w;
        picture.height = surface->h;
        // Must be found out while the surface still exists, as the pixels are not kept.
        picture.opaque = isOpaque(surface);
        picture.texture = SDL_CreateTextureFromSurface(target_, surface);
        SDL_FreeSurface(surface);
        if (picture.texture) SDL_SetTextureScaleMode(picture.texture, SDL_ScaleModeLinear);
    }
    if (!picture.texture) log("Canvas: cannot draw the picture %s: %s", path.c_str(), SDL_GetError());
    // Stored even without a texture: later draws find the entry and skip the picture without
    // loading or logging again.
    return pictures_.emplace(path, picture).first->second;
}

// source is in texture pixels counted from the top, while x0 to y1 are node coordinates with y up.
// Upright quads become a plain copy, others two triangles.
void Canvas::drawTextured(SDL_Texture* texture, int texWidth, int texHeight, bool opaque, const Rect& source, float x0,
                          float y0, float x1, float y1, const Transform& world, const Color4& tint) {
    if (axisAligned(world)) {
        // Node y1 is the top edge, which holds the texture's first row.
        const Vec2 p0 = toOutput(world, {x0, y1});
        const Vec2 p1 = toOutput(world, {x1, y0});
        // A negative scale swaps the corners, so the rectangle is put in order here and the
        // mirroring is left to the flip flags below.
        const SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        if (dst.w <= 0.0f || dst.h <= 0.0f) return;
        const SDL_Rect src{static_cast<int>(std::lround(source.origin.x)), static_cast<int>(std::lround(source.origin.y)),
                           static_cast<int>(std::lround(source.size.width)),
                           static_cast<int>(std::lround(source.size.height))};
        if (src.w <= 0 || src.h <= 0) return;
        int flip = SDL_FLIP_NONE;
        if (p1.x < p0.x) flip |= SDL_FLIP_HORIZONTAL;
        if (p1.y < p0.y) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(texture, tint.a);
        // Blending can be skipped only if the tint is fully opaque as well; a faded opaque picture
        // must still mix with what is behind it.
        SDL_SetTextureBlendMode(texture, opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(target_, texture, &src, &dst);
        else
            SDL_RenderCopyExF(target_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return;
    }
    // Rotated or sheared: two textured triangles; the tint rides on the vertices.
    const float u0 = source.origin.x / static_cast<float>(texWidth);
    const float v0 = source.origin.y / static_cast<float>(texHeight);
    const float u1 = (source.origin.x + source.size.width) / static_cast<float>(texWidth);
    const float v1 = (source.origin.y + source.size.height) / static_cast<float>(texHeight);
    const SDL_Color color = sdlColor(tint);
    const auto vertex = [&](float x, float y, float u, float v) {
        const Vec2 p = toOutput(world, {x, y});
        return SDL_Vertex{{p.x, p.y}, color, {u, v}};
    };
    // Goes round from the top left corner, so the two triangles of kQuad share the diagonal from 0
    // to 2.
    const SDL_Vertex quad[4] = {vertex(x0, y1, u0, v0), vertex(x1, y1, u1, v0), vertex(x1, y0, u1, v1),
                                vertex(x0, y0, u0, v1)};
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Clears a tint left by an earlier upright draw of the same texture, so that only the vertex
    // colours apply.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, texture, quad, 4, kQuad, 6);
}

void Canvas::drawImage(const std::string& path, const Size& size, const Transform& world, const Color4& tint) {
    // Comes before the lookup, so an invisible image is neither loaded nor kept fresh in the
    // cache.
    if (tint.a == 0 || size.width <= 0 || size.height <= 0) return;
    const Picture& pic = picture(path);
    if (!pic.texture) return;
    drawTextured(pic.texture, pic.width, pic.height, pic.opaque,
                 Rect(0, 0, static_cast<float>(pic.width), static_cast<float>(pic.height)), 0, 0, size.width,
                 size.height, world, tint);
}

// capInsets is the stretchable centre in picture pixels, measured from the top left, not a set of
// four margins. The picture is cut into three by three cells: corners keep their size, edges
// stretch one way and the centre both ways.
void Canvas::drawNinePatch(const std::string& path, const Rect& capInsets, const Size& size, const Transform& world,
                           const Color4& tint) {
    if (tint.a == 0 || size.width <= 0 || size.height <= 0) return;
    const Picture& pic = picture(path);
    if (!pic.texture) return;
    const float W = static_cast<float>(pic.width);
    const float H = static_cast<float>(pic.height);

    // The stretchable centre along one axis, in picture pixels; an empty one
    // takes the middle third.
    const auto centre = [](float origin, float length, float full, float& from, float& to) {
        if (length <= 0.0f) {
            // Rounded down so the cuts fall on whole pixels: 31 gives 10 and 21, with caps of 10
            // on both sides.
            from = std::floor(full / 3.0f);
            to = full - from;
        } else {
            from = std::clamp(origin, 0.0f, full);
            // The lower bound is from, so the centre never has a negative length. Origin 20 and
            // length 20 in a picture of 30 give 20 to 30, which leaves no cap on the far side.
            to = std::clamp(origin + length, from, full);
        }
    };
    float left = 0, right = 0, top = 0, bottom = 0;  // edges of the centre in the picture
    centre(capInsets.origin.x, capInsets.size.width, W, left, right);
    centre(capInsets.origin.y, capInsets.size.height, H, top, bottom);

    // The corners keep their size unless the box is too small for them.
    const auto caps = [](float first, float last, float room, float& a, float& b) {
        a = first;
        b = last;
        if (a + b > room && a + b > 0.0f) {
            // Both caps shrink by the same factor: 10 and 10 in a room of 15 become 7.5 each,
            // which leaves no centre, and that cell is skipped below.
            const float f = room / (a + b);
            a *= f;
            b *= f;
        }
    };
    float capLeft = 0, capRight = 0, capTop = 0, capBottom = 0;
    caps(left, W - right, size.width, capLeft, capRight);
    caps(top, H - bottom, size.height, capTop, capBottom);

    const float srcX[4] = {0, left, right, W};
    const float srcY[4] = {0, top, bottom, H};  // from the top
    // A picture 30 wide with cuts at 10 and 20, drawn 100 wide, gives 0, 10, 90 and 100.
    const float dstX[4] = {0, capLeft, size.width - capRight, size.width};
    const float dstY[4] = {size.height, size.height - capTop, capBottom, 0};  // node space, from the top down
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float sw = srcX[col + 1] - srcX[col];
            const float sh = srcY[row + 1] - srcY[row];
            // Empty strips are normal here, for instance when the centre reaches the picture's
            // edge.
            if (sw <= 0 || sh <= 0 || dstX[col + 1] <= dstX[col] || dstY[row] <= dstY[row + 1]) continue;
            drawTextured(pic.texture, pic.width, pic.height, pic.opaque, Rect(srcX[col], srcY[row], sw, sh), dstX[col],
                         dstY[row + 1], dstX[col + 1], dstY[row], world, tint);
        }
    }
}

// ---- shapes ----------------------------------------------------------------------

void Canvas::drawRect(const Size& size, const Transform& world, const Color4& color) {
    if (color.a == 0 || size.width <= 0 || size.height <= 0) return;
    if (axisAligned(world)) {
        const Vec2 p0 = toOutput(world, {0, size.height});
        const Vec2 p1 = toOutput(world, {size.width, 0});
        const SDL_FRect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
        // Translucent fills are slow in the software renderer, so they go through the cached
        // texture.
        if (software_ && color.a != 255) {
            blendSolid(r.x, r.y, r.w, r.h, color);
            return;
        }
        SDL_SetRenderDrawBlendMode(target_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(target_, &r);
        return;
    }
    // SDL's rectangle fill cannot be rotated, so the shape is made of four triangles round its
    // middle.
    fillFan({size.width / 2, size.height / 2}, {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}},
            world, color);
}

// Picks the number of edges so that each is about 4 output pixels long. The root of the
// determinant is the average scale of the transform. A radius of 20 pixels gives 31.4, so 32
// edges; a radius of 5 gives 8, raised to 12; from about 81 pixels on it stays at 128.
int Canvas::circleSteps(float radius, const Transform& world) const {
    const float pixels = radius * std::sqrt(std::fabs(world.a * world.d - world.b * world.c)) * box_.scale;
    return std::clamp(static_cast<int>(std::ceil(2.0f * kPi * pixels / 4.0f)), 12, 128);
}

// The rim must be listed in order round the center, and each of its points must be reachable from
// there in a straight line inside the shape, as in a convex outline. Otherwise triangles overlap
// and a translucent colour shows twice.
void Canvas::fillFan(const Vec2& center, const std::vector<Vec2>& rim, const Transform& world, const Color4& color) {
    if (rim.size() < 3) return;
    const SDL_Color c = sdlColor(color);
    // The two buffers are members so that their memory is reused from one shape to the next.
    vertices_.clear();
    indices_.clear();
    const Vec2 mid = toOutput(world, center);
    vertices_.push_back(SDL_Vertex{{mid.x, mid.y}, c, {0, 0}});
    for (const Vec2& p : rim) {
        const Vec2 q = toOutput(world, p);
        vertices_.push_back(SDL_Vertex{{q.x, q.y}, c, {0, 0}});
    }
    const int n = static_cast<int>(rim.size());
    for (int i = 1; i <= n; ++i) {
        indices_.push_back(0);
        indices_.push_back(i);
        // The centre is vertex 0 and the rim starts at 1, so the last triangle returns to 1: four
        // rim points end with 0, 4, 1.
        indices_.push_back(i == n ? 1 : i + 1);
    }
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(target_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void Canvas::drawSegment(const Vec2& from, const Vec2& to, float radius, const Transform& world, const Color4& color) {
    // Written as a negation so that a radius that is not a number is turned away too.
    if (color.a == 0 || !(radius > 0.0f)) return;
    const Vec2 along = to - from;
    const float length = along.length();
    // Equal ends have no direction to divide by, and the shape is then just a circle.
    if (length <= 0.0f) {
        drawDot(from, radius, world, color);
        return;
    }
    // One convex outline (a half circle round each end), so that a
    // translucent segment is covered once everywhere.
    const Vec2 d = along / length;
    const Vec2 n(-d.y, d.x);
    // Steps for one half circle. A radius of 20 output pixels gives 32 / 2 = 16, so the rim has 2
    // × 17 = 34 points.
    const int half = std::max(4, circleSteps(radius, world) / 2);
    std::vector<Vec2> rim;
    rim.reserve(2 * (half + 1));
    for (int end = 0; end < 2; ++end) {
        const Vec2& c = end == 0 ? to : from;
        // Angles count from the direction d. The first arc goes from -90 to 90 degrees round to,
        // the second from 90 to 270 round from, so the points run on in one sense and the long
        // sides are simply the edges between the arcs.
        const float start = end == 0 ? -kPi / 2 : kPi / 2;
        for (int i = 0; i <= half; ++i) {
            const float a = start + kPi * static_cast<float>(i) / static_cast<float>(half);
            rim.push_back(c + (d * std::cos(a) + n * std::sin(a)) * radius);
        }
    }
    fillFan((from + to) * 0.5f, rim, world, color);
}

void Canvas::drawDot(const Vec2& center, float radius, const Transform& world, const Color4& color) {
    if (color.a == 0 || !(radius > 0.0f)) return;
    const int steps = circleSteps(radius, world);
    std::vector<Vec2> rim;
    rim.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        // Stops one step short of the full circle, since fillFan closes the rim itself.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(steps);
        rim.push_back(center + Vec2(std::cos(a), std::sin(a)) * radius);
    }
    fillFan(center, rim, world, color);
}

void Canvas::drawFullScreenFade(const Color3& color, std::uint8_t alpha) {
    if (alpha == 0) return;
    // The viewport is already in output pixels, so no transform is applied, and the bars stay as
    // they are.
    const PixelRect v = box_.viewport();
    if (software_ && alpha != 255) {
        blendSolid(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.w), static_cast<float>(v.h),
                   {color.r, color.g, color.b, alpha});
        return;
    }
    const SDL_Rect r{v.x, v.y, v.w, v.h};
    SDL_SetRenderDrawBlendMode(target_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, color.r, color.g, color.b, alpha);
    SDL_RenderFillRect(target_, &r);
}

// ---- text ------------------------------------------------------------------------

Canvas::TextBlock& Canvas::textBlock(const TextStyle& style, const std::string& text, float wrapWidth) {
    const std::string key = textKey(style, text, wrapWidth);
    if (const auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    TextBlock block;
    block.lastUsed = frame_;
    // Layout and font come from the same FontText, so the glyphs are drawn with the font the lines
    // were measured with.
    const headless::TextLayout layout = fonts_.layout(style, text, wrapWidth);
    TTF_Font* font = fonts_.font(style);
    // Rounded up so that a fraction of a pixel is not cut off the block.
    const int width = static_cast<int>(std::ceil(layout.size.width));
    const int height = static_cast<int>(std::ceil(layout.size.height));
    // Without a font the text still has a measured size but no glyphs; the block is stored with no
    // texture and drawText leaves it out.
    if (font && width > 0 && height > 0) {
        if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)) {
            // Transparent white underneath, so that the glyphs' soft edges do
            // not darken when they are blended in.
            SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
            for (std::size_t i = 0; i < layout.lines.size(); ++i) {
                // SDL_ttf refuses an empty string. The line keeps its place all the same, because
                // the vertical position comes from i.
                if (layout.lines[i].empty()) continue;
                // White, so that the tint in drawTextured gives exactly the wanted colour and one
                // texture serves them all.
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, layout.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
                if (!glyphs) continue;
                float x = 0;
                // Lines are aligned within the widest one: in a block 100 wide, a line of 60
                // starts at 20 when centred and at 40 when set right.
                if (style.hAlign == HAlign::Center) x = (layout.size.width - layout.widths[i]) / 2;
                if (style.hAlign == HAlign::Right) x = layout.size.width - layout.widths[i];
                SDL_Rect at{static_cast<int>(std::lround(x)),
                            static_cast<int>(std::lround(layout.lineHeight * static_cast<float>(i))), glyphs->w,
                            glyphs->h};
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(glyphs, nullptr, surface, &at);
                SDL_FreeSurface(glyphs);
            }
            block.texture = SDL_CreateTextureFromSurface(target_, surface);
            SDL_FreeSurface(surface);
            if (block.texture) SDL_SetTextureScaleMode(block.texture, SDL_ScaleModeLinear);
            block.width = width;
            block.height = height;
        }
    }
    return texts_.emplace(key, block).first->second;
}

// Places the finished block inside box; its lines are already aligned with each other. A block
// larger than the box is neither scaled nor cut to it.
void Canvas::drawText(const TextStyle& style, const std::string& text, const Size& box, float wrapWidth,
                      const Transform& world, const Color4& color) {
    if (color.a == 0 || text.empty()) return;
    const TextBlock& block = textBlock(style, text, wrapWidth);
    if (!block.texture) return;
    const float w = static_cast<float>(block.width);
    const float h = static_cast<float>(block.height);
    float x0 = 0;
    // A block wider than the box sticks out equally: 100 in a box of 80 starts at -10.
    if (style.hAlign == HAlign::Center) x0 = (box.width - w) / 2;
    if (style.hAlign == HAlign::Right) x0 = box.width - w;
    float top = box.height;  // node space: y up
    // The top edge, not the middle: height 20 in a box of 50 gives 35, so the block spans 15 to
    // 35.
    if (style.vAlign == VAlign::Center) top = (box.height + h) / 2;
    if (style.vAlign == VAlign::Bottom) top = h;
    drawTextured(block.texture, block.width, block.height, false, Rect(0, 0, w, h), x0, top - h, x0 + w, top, world,
                 color);
}

// ---- screenshots -----------------------------------------------------------------

bool Canvas::saveScreenshot(const std::string& path) {
    // Draws the current scene first, so the file does not depend on what was drawn last.
    Director::instance().drawFrame(*this);
    return writePng(path);
}

// Saves what the renderer holds now, bars included. It must run before the frame is presented,
// because SDL does not promise the contents afterwards.
bool Canvas::writePng(const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(target_, &w, &h) != 0 || w <= 0 || h <= 0) {
        log("Screenshot: the drawing surface has no size: %s", SDL_GetError());
        return false;
    }
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!shot) return false;
    // The pitch is passed because rows can be padded: 5 pixels take 15 bytes, but SDL aligns the
    // row to 16.
    bool ok = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
    if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) log("Screenshot: cannot write %s: %s", path.c_str(), SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine::sdl
