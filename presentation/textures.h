#pragma once
// Pictures into OpenGL textures (OpenGL 1.1 with GLU): the one GL step after
// the decoders of texturedecode.h. Call with the scene's context current.

#include "presentation/texturedecode.h"

#include <GL/gl.h>

namespace korvalent {

// A new texture from decoded pixels: modulated by the current colour, linear
// filters, mipmap levels built by GLU. Returns its name.
GLuint buildTexture(int width, int height, PixelFormat format, const QByteArray &pixels);

// Loads a picture of `folder` into `texture`. On success the new name is
// stored in `texture`; on failure `texture` keeps what it held and the
// message to show is returned (empty text: nothing to say).
struct TextureMessage {
    QString text;
    QString caption;
};
TextureMessage loadSceneTexture(const QString &folder, const QString &name, GLuint &texture);

// The largest width or height this context takes (GL_MAX_TEXTURE_SIZE).
int maxTextureSize();

} // namespace korvalent
