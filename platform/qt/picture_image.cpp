/*
 * Asks picturePixel for each pixel in turn and stores the answer as unpremultiplied ARGB in a new
 * image.
 */
#include "platform/qt/picture_image.h"

QImage pictureImage(const PictureResource& picture) {
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            image.setPixel(x, y, picturePixel(picture, x, y));
        }
    }
    return image;
}
