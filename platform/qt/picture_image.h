// A cursor or icon resource as a Qt image, one picture pixel a pixel, with
// the picture's transparency.
#pragma once

#include "platform/user/picture_resources.h"

#include <QImage>

QImage pictureImage(const PictureResource& picture);
