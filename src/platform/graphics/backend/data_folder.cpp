/*
 * Turns a file's name into a path that is known to exist and hold something, and words the errors
 * for one that cannot be used. Both kinds of error pass through error(), so each tells the player
 * the same remedy.
 */
#include "platform/graphics/backend/data_folder.h"

#include <sys/stat.h>

std::string DataFolder::find(std::string_view file) const {
  const std::string path = path_ + "/" + std::string(file);
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) throw error(file, "missing");
  if (status.st_size == 0) throw damaged(file, "it is empty");
  return path;
}

StartupError DataFolder::damaged(std::string_view file, std::string_view detail) const {
  return error(file, "damaged (" + std::string(detail) + ")");
}

StartupError DataFolder::error(std::string_view file, std::string_view problem) const {
  return StartupError("The data file " + path_ + "/" + std::string(file) + " is " +
                      std::string(problem) + ". Delete the folder " + path_ +
                      " and build the game again.");
}
