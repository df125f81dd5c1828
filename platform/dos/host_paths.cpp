/*
 * Works on host paths purely as text, without resolving symbolic links, so two names for one
 * folder compare as different.
 */
#include "platform/dos/host_paths.h"

#include <filesystem>

namespace platform {

std::string NormalHostPath(const std::string& path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // On failure the path stays as given, so the result may be relative.
  if (error) absolute = path;
  std::string normal = absolute.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

bool HostPathIsWithin(const std::string& path, const std::string& root) {
  // "/" already ends in the separator; the boundary test below would find 'h' in "/home" and
  // refuse it.
  if (root == "/") return !path.empty() && path[0] == '/';
  if (path.compare(0, root.size(), root) != 0) return false;
  return path.size() == root.size() || path[root.size()] == '/';
}

std::string JoinHostPath(const std::string& parent, const std::string& name) {
  // Joins "/" and "etc" as "/etc", not "//etc"; an empty parent also gives "/etc".
  if (!parent.empty() && parent.back() == '/') return parent + name;
  return parent + "/" + name;
}

}  // namespace platform
