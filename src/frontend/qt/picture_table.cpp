/*
 * Turns a folder of image files into a map from id to scaled picture, in two passes: the first
 * collects the paths, the second decodes, scales and stores them in sorted order.
 */
#include "frontend/qt/picture_table.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <QImageReader>
#include <QString>

#include "core/console_model.h"

namespace velmora::qt {

PictureTable load_pictures(const std::filesystem::path& folder, double scale) {
  PictureTable table;
  std::error_code error;
  // The error_code overload answers false for a missing folder instead of throwing.
  if (!std::filesystem::is_directory(folder, error)) return table;

  // Sorted, so that when two files give the same id the same one wins on every machine.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.front() == '.' || entry.is_directory()) continue;
    files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());

  for (const auto& file : files) {
    QImageReader reader(QString::fromStdString(file.string()));
    QImage image = reader.read();
    if (image.isNull()) {
      throw std::runtime_error(file.string() + ": not a readable picture (" +
                               reader.errorString().toStdString() + ")");
    }
    // The cast drops the fraction and max stops a size of zero: at scale 0.5, 15 pixels become 7
    // and 1 pixel stays 1.
    const int width = std::max(1, static_cast<int>(image.width() * scale));
    const int height = std::max(1, static_cast<int>(image.height() * scale));
    // Assignment replaces an earlier entry, so the last path in sort order wins a shared id.
    table[image_id_for_file(file.filename().string())] =
        image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return table;
}

}  // namespace velmora::qt
