#pragma once

#include "draw/Canvas.h"

#include <Qt>

inline Qt::PenStyle ToQtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dashed:
        return Qt::DashLine;
    case PenStyle::Dotted:
        return Qt::DotLine;
    case PenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}
