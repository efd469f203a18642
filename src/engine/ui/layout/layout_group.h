// Groups that arrange the active children of their object in a row or a column.
#pragma once

#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

using ChildAlignment = TextAlignment;

class LayoutGroup : public LayoutController {
public:
    Insets Padding() const { return padding; }
    void SetPadding(Insets value) { Change(padding, value); }
    ChildAlignment Alignment() const { return alignment; }
    void SetAlignment(ChildAlignment value) { Change(alignment, value); }

    // Widths are settled before heights are asked for.
    virtual LayoutSize Measure(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    std::vector<SceneObject*> Members() const;
    float PaddingAlong(int axis) const;
    float InnerSize(int axis) const { return Object().Size()[axis] - PaddingAlong(axis); }
    // How much of the spare room the alignment puts before the children, from 0 to 1.
    float AlignmentAlong(int axis) const;
    // `start` is measured from the padded left edge rightwards, or the padded top edge downwards.
    void Place(SceneObject& member, int axis, float start, float size) const;

private:
    Insets padding;
    ChildAlignment alignment = ChildAlignment::Center;
};

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    // On, children get the size they ask for (see Layout::Measure). Off, as at first, they keep their own.
    void SetControlChildSize(bool width, bool height) { Change(controlsSize, {width, height}); }
    // On, every child gets a share of the spare room.
    void SetForceExpand(bool width, bool height) { Change(expands, {width, height}); }

    LayoutSize Measure(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayoutGroup(int axis) : mainAxis(axis) {}

private:
    LayoutSize MeasureMember(const SceneObject& member, int axis) const;
    void ArrangeAlong();
    void ArrangeAcross(int axis);

    int mainAxis;
    float spacing = 0;
    std::array<bool, 2> controlsSize{};
    std::array<bool, 2> expands{};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
