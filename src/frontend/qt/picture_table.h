#pragma once
// The pictures of the folder `image`, read once at start-up and scaled to the text font.
#include <filesystem>
#include <map>
#include <string>

#include <QImage>

namespace velmora::qt {

using PictureTable = std::map<std::string, QImage>;

// Reads every file of `folder` (hidden files aside) under its id (image_id_for_file), scales width and height by `scale`,
// cut to whole pixels (at least one). A missing folder gives an empty table; a file that is
// not a readable picture throws std::runtime_error naming it.
PictureTable load_pictures(const std::filesystem::path& folder, double scale);

}  // namespace velmora::qt
