// Reading and writing described fields by name. A name that matches no field throws std::invalid_argument.
#pragma once

#include "core/reflection/type_of.h"
#include "engine/scene/scenes.h"

namespace Varnholt::Framework::Core::ReflectionUtils {

// A field is found when the flags name both its storage and its access.
enum BindingFlag { Instance = 4, StaticStorage = 8, Public = 16, NonPublic = 32 };

inline constexpr int FLAGS_INSTANCE = Instance | Public | NonPublic;
inline constexpr int FLAGS_STATIC = Instance | StaticStorage | Public | NonPublic;
inline constexpr int FLAGS_INSTANCE_PRIVATE = Instance | NonPublic;
inline constexpr int FLAGS_INSTANCE_PUBLIC = Instance | Public;
inline constexpr int FLAGS_STATIC_PRIVATE = StaticStorage | NonPublic;
inline constexpr int FLAGS_STATIC_PUBLIC = StaticStorage | Public;

const Field* FindField(const Type& type, std::string_view name, int flags);
// `owner` is null when a static field is meant.
AnyValue ReadField(const Type& type, void* owner, std::string_view name, int flags);
void WriteField(const Type& type, void* owner, std::string_view name, const AnyValue& value, int flags);

// The type, its base type and so on up to the root.
std::vector<const Type*> GetParentTypes(const Type& type);

template <class T>
requires(!std::is_convertible_v<T&, std::string_view>) void InjectInstanceComponent(
    T& instanceObject, std::string_view variableName, const auto& value, int flags = FLAGS_INSTANCE_PRIVATE) {
    const AnyValue owner = Refer(instanceObject);
    WriteField(owner.GetType(), owner.Address(), variableName, Box(value), flags);
}

// On the first component of that kind in the loaded scenes, if there is one.
template <class T>
void InjectInstanceComponent(std::string_view variableName, const auto& value, int flags = FLAGS_INSTANCE_PRIVATE) {
    if (const Ref<T> component = Scenes::FindFirst<T>())
        InjectInstanceComponent(*component, variableName, value, flags);
}

template <class T>
void InjectStaticComponent(std::string_view variableName, const auto& value, int flags = FLAGS_STATIC_PRIVATE) {
    WriteField(TypeOf<T>(), nullptr, variableName, Box(value), flags);
}

template <class T>
AnyValue GetInstanceComponent(const T& instanceObject, std::string_view variableName,
                              int flags = FLAGS_INSTANCE_PRIVATE) {
    const AnyValue owner = Refer(instanceObject);
    return ReadField(owner.GetType(), owner.Address(), variableName, flags);
}

template <class T>
AnyValue GetStaticComponent(std::string_view variableName, int flags = FLAGS_STATIC_PRIVATE) {
    return ReadField(TypeOf<T>(), nullptr, variableName, flags);
}

template <class T>
bool FieldExists(const T& instanceObject, std::string_view variableName, int flags = FLAGS_INSTANCE_PRIVATE) {
    return FindField(Refer(instanceObject).GetType(), variableName, flags) != nullptr;
}

}  // namespace Varnholt::Framework::Core::ReflectionUtils
