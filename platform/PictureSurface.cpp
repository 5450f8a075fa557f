#include "platform/PictureSurface.h"

PictureSurface::PictureSurface(PictureBox& box, int layer)
    : PainterSurface(box.font(), box.palette().color(QPalette::WindowText)), box_(box),
      layer_(layer) {}
