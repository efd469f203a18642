// Annotations for design-time tools: how a field or method is grouped, shown and edited. Each only keeps its
// values; the game never reads them.
#pragma once

#include <any>
#include <string>
#include <typeindex>
#include <vector>

#include "varnholt.h"

namespace Varnholt::Framework::Core::Inspector {

enum class ButtonVisibility { ShowIf, HideIf };
enum class InfoBoxType { Normal, Warning, Error };

// Marks a class that handles attributes of the target type.
struct BaseAttribute {
    const std::type_index TargetAttributeType;
};
struct PropertyConditionAttribute : BaseAttribute {};
struct PropertyGrouperAttribute : BaseAttribute {};

struct ConditionAttribute {};

template <class Kind>
struct NamedCondition : ConditionAttribute {
    explicit NamedCondition(std::string conditionName) : ConditionName(std::move(conditionName)) {}
    const std::string ConditionName;
};
using ShowIfAttribute = NamedCondition<struct ShowIfKind>;
using HideIfAttribute = NamedCondition<struct HideIfKind>;
using EnableIfAttribute = NamedCondition<struct EnableIfKind>;
using DisableIfAttribute = NamedCondition<struct DisableIfKind>;

struct HideAttribute {};
struct HideScriptFieldAttribute {};
struct ReadOnlyAttribute {};
struct ToggleAttribute {};
struct EnumFlagsAttribute {};
struct ReorderableListAttribute {};
struct ShowNonSerializedAttribute {};
struct DrawReferenceAttribute {};
struct UnpackNestedAttribute {};
struct UniqueIDAttribute {};
struct CreateAssetAttribute {};
struct LevelEditorSetting {};

struct ButtonAttribute {
    const std::string Text{};
    const std::string VisabilityConditionName{};
    const ButtonVisibility VisibilityOption = ButtonVisibility::ShowIf;
    const std::vector<std::any> Params{};
};

struct GroupAttribute {
    explicit GroupAttribute(std::string id, std::string label = "", int order = 0)
        : ID(std::move(id)), Label(std::move(label)), Order(order) {}

    std::size_t Hash() const { return std::hash<std::string>()(ID); }

    const std::string ID;
    const std::string Label;
    const int Order;
};

struct BoxGroupAttribute : GroupAttribute {
    using GroupAttribute::GroupAttribute;
};

struct HorizontalGroupAttribute : GroupAttribute {
    explicit HorizontalGroupAttribute(std::string id, int order = 0) : GroupAttribute(std::move(id), "", order) {}
};

struct BaseFoldoutGroupAttribute : GroupAttribute {
    explicit BaseFoldoutGroupAttribute(std::string id, std::string label = "", int order = 0, bool defaultState = true)
        : GroupAttribute(std::move(id), std::move(label), order), DefaultState(defaultState) {}

    const bool DefaultState;
};

struct FoldoutAttribute : BaseFoldoutGroupAttribute {
    using BaseFoldoutGroupAttribute::BaseFoldoutGroupAttribute;
};

struct BoxFoldoutAttribute : BaseFoldoutGroupAttribute {
    using BaseFoldoutGroupAttribute::BaseFoldoutGroupAttribute;
};

struct TabAttribute {
    std::size_t Hash() const { return std::hash<std::string>()(Title); }
    bool Equals(const auto& other) const { return other.Hash() == Hash(); }

    const std::string Title;
    const std::string IconName{};
    const std::string ShowIf{};
};

struct HelpButtonAttribute {
    const std::string Name;
    const std::string URL;
};

struct InlineButtonAttribute {
    const std::string Title;
    const std::string MethodName;
};

struct InfoBoxAttribute {
    const std::string Text;
    const InfoBoxType Type = InfoBoxType::Normal;
};

struct IndentAttribute {
    const int Space = 24;
};

struct LabelAttribute {
    const std::string Label;
};

struct LabelWidthAttribute {
    const float Width;
};

struct LineSpacerAttribute {
    const std::string title{};
    const int height = 18;
};

struct OnValueChangedAttribute {
    const std::string CallbackName;
};

struct OrderAttribute {
    const int Order;
};

struct OnOffAttribute {
    const bool IsWide = false;
};

struct SliderAttribute {
    const float MinValue;
    const float MaxValue;
};

struct MinMaxSliderAttribute {
    const float MinValue;
    const float MaxValue;
};

// Pairs a feature's compile-time symbol with the class, and the library file, whose presence switches it on.
struct DefineAttribute {
    const std::string Define;
    const std::string AssemblyType;
    const std::string FilePath;
};

}  // namespace Varnholt::Framework::Core::Inspector
