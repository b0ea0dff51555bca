#pragma once
// The shared picture window: one image, loaded, sized and placed by each
// caller. The window has no steps of its own.
#include "controls.h"
#include "form.h"

struct BuildingsControls {
    tw::ImageBox* MyImage = nullptr;
};

class Buildings : public tw::FormOf<BuildingsControls> {
public:
    Buildings();

    // Loads a picture from the bmps folder into MyImage, which takes the
    // picture's size. fileName is the name inside the folder ("dragon.jpg");
    // a leading "\bmps\" or "bmps/" is accepted. Throws ErrPathNotFound for
    // a missing folder, ErrFileNotFound for a missing file and
    // ErrInvalidPicture for a file that does not decode; MyImage then keeps
    // what it showed. Loads the window hidden when it is not loaded.
    void loadPicture(const QString& fileName);

    // The size of MyImage in twips.
    int imageWidth();
    int imageHeight();

    // Sizes the window so that the whole picture is visible: the client area
    // takes the picture's size and the window's real frame comes on top.
    void sizeToPicture();
    // Puts the window's top at anchor's top and its left gap twips right of
    // anchor's outer right edge (frames included, once they are known).
    void placeBeside(tw::Form& anchor, int gap);
    // Centres the window's frame over anchor's.
    void centreOver(tw::Form& anchor);

protected:
    void createControls(BuildingsControls& c, tw::FormWindow* w) override;
};
