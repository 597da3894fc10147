#pragma once
// The items of a design as a device gets them, painted in the device's
// pixels: the pictures scaled to the sizes their rules give them, the
// blocks as boxes with their captions, each stack from the back. The
// preview of a device and the strip of every device draw them alike.
#include <QRect>

#include "layout/DesignLayout.h"
#include "model/DesignModel.h"

class QPainter;

// `area` is the part to paint, in device pixels: items outside it are passed
// over. The painter's transform maps device pixels onto the view.
void paintLaidOutItems(QPainter& p, const TDesignModel& model, const TDeviceLayout& layout, const QRect& area,
                       bool blocksShown);
