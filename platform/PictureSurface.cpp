#include "platform/PictureSurface.h"

PictureSurface::PictureSurface(PictureBox& box)
    : PainterSurface(box.font(), box.palette().color(QPalette::WindowText)), box_(box) {}
