/*
 * Finds a script's resources by a linear scan that returns the first match or null; the pointer
 * refers into the script's own vector, so growing that vector can invalidate it.
 */
#include "tools/rc/resource_model.h"

#include <cctype>

namespace rc {

namespace {

bool SameName(const ResourceName& name, const std::string& wanted) {
  // A numbered resource matches only its "#" form: 7 is found as "#7", not "7".
  if (name.isNumber) return wanted == name.display();
  if (name.text.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i) {
    // Only the wanted name is folded: "FindDlg" finds "FINDDLG", but a name stored in lower case
    // would never match.
    if (name.text[i] != std::toupper(static_cast<unsigned char>(wanted[i]))) return false;
  }
  return true;
}

template <typename Resource>
const Resource* FindByName(const std::vector<Resource>& list, const std::string& name) {
  for (const Resource& resource : list) {
    if (SameName(resource.name, name)) return &resource;
  }
  return nullptr;
}

}  // namespace

std::string ResourceName::display() const {
  return isNumber ? "#" + std::to_string(number) : text;
}

const DialogTemplate* ResourceScript::findDialog(const std::string& name) const {
  return FindByName(dialogs, name);
}

const Menu* ResourceScript::findMenu(const std::string& name) const {
  return FindByName(menus, name);
}

const AcceleratorTable* ResourceScript::findAccelerators(const std::string& name) const {
  return FindByName(acceleratorTables, name);
}

const ImageResource* ResourceScript::findImage(ImageKind kind, const std::string& name) const {
  for (const ImageResource& image : images) {
    // Icons and bitmaps share one list, so the name alone is not enough.
    if (image.kind == kind && SameName(image.name, name)) return &image;
  }
  return nullptr;
}

}  // namespace rc
