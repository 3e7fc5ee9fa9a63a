/*
 * Turns decoded pictures into OpenGL 2D textures. loadSceneTexture decodes a picture from a
 * folder, capped at this context's largest texture size, and on success passes its pixels to
 * buildTexture, which creates, configures and fills a mipmapped texture. A failed decode returns
 * its error text and caption and leaves the caller's texture name as it was.
 */
#include "presentation/textures.h"

#include <GL/glu.h>

namespace korvalent {

GLuint buildTexture(int width, int height, PixelFormat format, const QByteArray &pixels)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1); // rows are tightly packed
    // Only Rgba keeps an alpha channel; any other format is read as GL_RGB, three bytes per texel.
    if (format == PixelFormat::Rgba)
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.constData());
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.constData());
    return name;
}

int maxTextureSize()
{
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // A query that yields no positive size falls back to 1024, so callers never get a zero limit.
    return size > 0 ? size : 1024;
}

TextureMessage loadSceneTexture(const QString &folder, const QString &name, GLuint &texture)
{
    // The picture goes to the mipmap builder as decoded: the builder scales it.
    const DecodedPicture picture = decodePictureFile(folder, name, maxTextureSize());
    if (!picture.ok())
        return {picture.error, picture.caption};
    texture = buildTexture(picture.width, picture.height, picture.format, picture.pixels);
    return {};
}

} // namespace korvalent
