/*
 * Holds the non-template half of the field visitors: the mismatch policy, float text, object
 * references and inline assets. A strict reader turns a bad value into a ContentError, while a
 * lenient one moves on, with a log line from Refuse and silence from Mismatch. Asset helpers throw
 * in either mode, so callers get a non-null asset or an exception.
 */
#include "engine/assets/Fields.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a bool";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a string";
        case Json::value_t::array: return "an array";
        case Json::value_t::object: return "an object";
        default: return "an unknown value";
    }
}

// In lenient mode this returns normally, so the caller must not go on to use the bad value.
void FieldReader::Mismatch(const std::string& path, const char* expected, const Json& got) const {
    if (strict()) Fail(path, std::string("expected ") + expected + ", got " + JsonTypeName(got));
}

void FieldReader::Refuse(const std::string& path, const std::string& problem) const {
    if (strict()) Fail(path, problem);
    Debug::LogWarning((ctx_.file.empty() ? std::string("JSON text") : ctx_.file) + ": field '" + path + "': " + problem +
                      "; the field keeps its value");
}

// Call this after the type's Fields has run, because visiting the fields is what fills used_.
// Lenient readers leave used_ empty, hence the early return.
void FieldReader::CheckUnknown(std::initializer_list<std::string_view> extra) const {
    if (!strict() || !object_.is_object()) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(used_.begin(), used_.end(), key) != used_.end()) continue;
        if (std::find(extra.begin(), extra.end(), key) != extra.end()) continue;
        Fail(path_.empty() ? key : path_ + "." + key, "unknown field");
    }
}

// Without a precision, to_chars gives the shortest text that reads back as the same float,
// whatever the locale. 3.0f gives "3" and becomes "3.0", while "1e+20" stays as it is; the 'n' in
// the search set spares "nan" and "inf".
std::string FloatToShortest(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, ec == std::errc() ? end : buf);
    // Keep it a JSON number that reads back as floating point.
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

// Going through text keeps 0.1f as 0.1 instead of the widened 0.10000000149011612. The value must
// be finite, since "nan" and "inf" do not parse as JSON.
Json ShortestFloatJson(float value) { return Json::parse(FloatToShortest(value)); }

std::string DoubleToShortest(double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, ec == std::errc() ? end : buf);
    if (s.find_first_of(".eEn") == std::string::npos) s += ".0";
    return s;
}

// The source tree is searched first, so a reference inside it becomes an index that the reader
// maps to the clone. Other objects keep their identity through a handle.
Json FieldWriter::WriteObjectRef(const Object* o) const {
    if (!o) return nullptr;
    if (sources_) {
        auto it = sources_->find(o);
        if (it != sources_->end()) return Json{{"$local", it->second}};
    }
    const ObjectHandle h = o->handle();
    return Json{{"$h", Json::array({h.index, h.generation})}};
}

Object* LoadReferencedTemplate(std::string_view path) { return Resources::LoadTemplate(path); }

Asset* LoadReferencedAsset(std::string_view path, const std::type_info& expected, const std::string& file,
                           const std::string& field) {
    // Types with a loader (textures, sprites) may come from image files rather than JSON.
    if (!Resources::Exists(path) && !Resources::HasLoader(expected)) {
        throw ContentError(file, field, "no asset at '" + std::string(path) + "'");
    }
    Asset* asset = Resources::LoadAsset(path, expected);
    if (!asset) throw ContentError(file, field, "no asset at '" + std::string(path) + "'");
    return asset;
}

Asset* CreateInlineAsset(const Json& json, const std::type_info& expected, ReadContext& ctx, const std::string& field) {
    const TypeInfo* info = nullptr;
    if (json.contains(kTypeKey)) {
        if (!json[kTypeKey].is_string()) throw ContentError(ctx.file, field + "." + kTypeKey, "expected a type name");
        info = TypeRegistry::Find(json[kTypeKey].get<std::string>());
        if (!info) throw ContentError(ctx.file, field + "." + kTypeKey, "unknown type '" + json[kTypeKey].get<std::string>() + "'");
    } else {
        info = TypeRegistry::Find(std::type_index(expected));
        if (!info) throw ContentError(ctx.file, field, "an inline asset needs a \"$type\"");
    }
    if (!info->isAsset || !info->create) throw ContentError(ctx.file, field, "'" + info->name + "' is not a data asset type");
    Object* made = info->create();
    // Until Adopt is called the object belongs to this function, so a failed cast has to delete it
    // here.
    auto* asset = dynamic_cast<Asset*>(made);
    if (!asset) {
        delete made;
        throw ContentError(ctx.file, field, "'" + info->name + "' is not a data asset type");
    }
    // Owned by the cache at once, so nothing leaks when its fields turn out bad.
    Resources::Adopt(asset);
    FieldReader reader(json, ctx, field);
    if (info->readFields) info->readFields(*asset, reader);
    // The type key was handled above without the reader, so it has to be named here or a strict
    // read would refuse it.
    reader.CheckUnknown({kTypeKey});
    asset->SetName(info->name);
    asset->OnLoaded();
    return asset;
}

}  // namespace engine
