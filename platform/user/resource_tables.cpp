// The resource registry.
#include "platform/user/resource_tables.h"

#include <cctype>
#include <cstdint>
#include <map>
#include <utility>

namespace platform {
namespace {

// Keeps one map per resource type and matches names through normalised keys. Registration
// upper-cases the name and moves the resource in; lookup builds the same key with ResourceKey and
// returns a pointer into the map. Images share one map, so their keys also carry the kind.
template <typename Resource>
std::map<std::string, Resource>& Table() {
  // Constructed on first use, so registrations run by static initialisers elsewhere find a ready
  // map.
  static std::map<std::string, Resource> table;
  return table;
}

template <typename Resource>
const Resource* Find(LPCSTR name) {
  if (!name) return nullptr;
  auto& table = Table<Resource>();
  auto found = table.find(ResourceKey(name));
  // The map keeps its nodes in place, so this pointer survives later registrations; registering
  // the same name again changes what it points to.
  return found == table.end() ? nullptr : &found->second;
}

std::string Upper(const std::string& name) {
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

std::string ResourceKey(LPCSTR name) {
  auto value = reinterpret_cast<std::uintptr_t>(name);
  // A value this small is a number, not an address, and must not be read as a string: 5 gives
  // "#5".
  if (value < 0x10000) return "#" + std::to_string(value);
  return Upper(name);
}

void RegisterDialogTemplate(const std::string& name, DialogTemplate dialog) {
  Table<DialogTemplate>()[Upper(name)] = std::move(dialog);
}

void RegisterMenuTemplate(const std::string& name, MenuTemplate menu) {
  Table<MenuTemplate>()[Upper(name)] = std::move(menu);
}

void RegisterAcceleratorTemplate(const std::string& name, AcceleratorTemplate table) {
  Table<AcceleratorTemplate>()[Upper(name)] = std::move(table);
}

void RegisterImageTemplate(const std::string& name, ImageTemplate image) {
  // The prefix lets an icon and a bitmap share a name: "trawl" becomes "ICON:TRAWL" or
  // "BITMAP:TRAWL".
  std::string key = (image.kind == ImageKind::Icon ? "ICON:" : "BITMAP:") + Upper(name);
  Table<ImageTemplate>()[key] = std::move(image);
}

const DialogTemplate* FindDialogTemplate(LPCSTR name) { return Find<DialogTemplate>(name); }
const MenuTemplate* FindMenuTemplate(LPCSTR name) { return Find<MenuTemplate>(name); }
const AcceleratorTemplate* FindAcceleratorTemplate(LPCSTR name) {
  return Find<AcceleratorTemplate>(name);
}

const ImageTemplate* FindImageTemplate(ImageKind kind, LPCSTR name) {
  if (!name) return nullptr;
  auto& table = Table<ImageTemplate>();
  auto found = table.find((kind == ImageKind::Icon ? "ICON:" : "BITMAP:") + ResourceKey(name));
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace platform
