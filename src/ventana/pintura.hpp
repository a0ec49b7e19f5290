#pragma once

namespace orvi {

// Chooses how the web view paints; call it before the first web view is made. The system's web
// view paints through OpenGL. On a machine without a graphics device OpenGL is emulated on the
// processor, and there the web view's OpenGL painting fails: its painting thread crashes now
// and then (the page then stops answering), it must first compile every shader a screen needs,
// and it draws more slowly than the web view's own painting on the processor. So without a
// device the web view paints on the processor. A choice already made in the environment stands.
void elegir_pintura();

}  // namespace orvi
