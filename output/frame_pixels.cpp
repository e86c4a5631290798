// The frame drawn, read back from the GL for a picture or a clip's frame.
#include "steps.h"

// Rows are packed in the vector, so pack alignment is 1; they come bottom to top, as the GL holds
// them.
void readFramePixels(int width, int height, std::vector<unsigned char>& rgba) {
    rgba.resize(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}
