#pragma once

#include <filesystem>

namespace orvi {

// Whether the machine has a graphics device that programs may draw with: on Linux, a render
// node of the kernel's graphics layer in `carpeta`. Without one, OpenGL is emulated on the
// processor.
bool hay_dispositivo_grafico(const std::filesystem::path& carpeta = "/dev/dri");

}  // namespace orvi
