// A rounded panel, a picture, or a picture on a panel. The picture keeps its proportions inside the padding.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas/canvas_element.h"
#include "platform/canvas/theme.h"

namespace Platform {

class Sprite;

// What pictures and texts have in common: a colour that tweens can fade.
class Graphic : public CanvasElement {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    // Whether it takes taps. A panel does unless told otherwise; a text or a bare picture does not.
    void SetRaycastTarget(bool isTarget) { m_IsRaycastTarget = isTarget; }
    bool TakesPointer() const override { return m_IsRaycastTarget.value_or(false); }

protected:
    std::optional<bool> m_IsRaycastTarget;
};

class Image : public Graphic {
public:
    // The direction in which a partly filled image grows; `radial` is clockwise from the top.
    NEROVA_NESTED_ENUM(FillMethod, right, left, up, down, radial);

    static void Describe(Type<Image>& type);

    const Ref<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(const Ref<Sprite>& sprite);
    // A name without an icon is a fault; an empty one shows nothing.
    void SetSpriteName(const std::string& name);
    // A look of the theme; an empty name takes the panel away.
    void SetLook(std::string_view name);

    // Multiplies the colours of both the panel and the picture.
    Color GetColor() const override { return m_Tint; }
    void SetColor(const Color& color) override { m_Tint = color; }
    // From 0, in colour, to 1.
    float Grey() const { return m_Grey; }
    void SetGrey(float amount) { m_Grey = amount; }
    // Applies to the picture, or to the panel when there is no picture.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    void PaintBackground(const Painting& painting) override;
    bool TakesPointer() const override { return m_IsRaycastTarget.value_or(m_Look.has_value()); }
    float ContentWidth() override;
    float ContentHeight(float width) override;

private:
    Rect FilledPart(const Rect& rect) const;
    void PaintPanel(const Painting& painting, const Shade& shade) const;
    void PaintPicture(const Painting& painting, const Shade& shade) const;

    std::optional<Look> m_Look;
    Ref<Sprite> m_Sprite;
    Color m_Tint;
    float m_Grey = 0;
    float m_FillAmount = 1;
    FillMethod m_FillMethod = FillMethod::right;
    bool m_Stretches = false;
};

void PaintLook(DrawList& list, const Look& look, const Rect& rect, const Shade& shade, const Color& tint = {});

}  // namespace Platform
