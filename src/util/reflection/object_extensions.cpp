/*
 * Reads and writes items of collections whose type is known only at run time. GetByKey and
 * SetByKey ask the registered methods first, in order, and then fall back on the accessors in the
 * value's Type. Both pass the key through KeyFor, so an indexed collection receives an int
 * position. SetByKey changes the collection in place and hands back the same value.
 */
#include "util/reflection/object_extensions.h"

#include "util/convert/convert_object.h"

namespace Varnholt::Framework::ObjectExtensions {
namespace {

// A list takes any key that converts to a position.
AnyValue KeyFor(const Type& collection, const AnyValue& key) {
    return collection.isIndexed ? Box(ConvertObject::ToInt(key)) : key;
}

}  // namespace

bool IsEmpty(const AnyValue& current) {
    if (!current) return true;
    const Type& type = current.GetType();
    if (type.isText) return current.ToString().empty();
    // A value that is neither text nor indexed counts as not empty, whatever it holds.
    return type.isIndexed && type.count(current.Address()) == 0;
}

AnyValue GetByKey(const AnyValue& current, const AnyValue& key) {
    if (!key) return {};
    for (const auto& read : GetByKeyMethods) {
        // Null means that the method does not handle this collection or key, so the search goes
        // on.
        if (AnyValue item = read(current, key)) return item;
    }
    if (!current || !current.GetType().getItem) return {};
    return current.GetType().getItem(current.Address(), KeyFor(current.GetType(), key));
}

AnyValue SetByKey(const AnyValue& current, const AnyValue& key, const AnyValue& value) {
    if (!key) return current;
    for (const auto& write : SetByKeyMethods) {
        if (AnyValue written = write(current, key, value)) return written;
    }
    // A value without item access comes back unchanged, whereas one that can be read but not
    // written throws below.
    if (!current || !current.GetType().getItem) return current;
    const Type& type = current.GetType();
    if (!type.setItem) throw std::invalid_argument("The collection's items cannot be assigned");
    type.setItem(current.Address(), KeyFor(type, key), value);
    return current;
}

}  // namespace Varnholt::Framework::ObjectExtensions
