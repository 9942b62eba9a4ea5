/*
 * Fills quads and places steady text for flat overlays; drawTextAt keeps its translate and scale
 * inside a matrix push, leaving the caller's matrix untouched.
 */
#include "render/screen2d.h"

#include <GL/gl.h>

#include "render/font.h"

void drawQuad(float x0, float y0, float x1, float y1) {
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

void drawTextAt(float x, float y, const std::string& s, float scale) {
    glPushMatrix();
    glTranslatef(x, y, 0);
    if (scale != 1) glScalef(scale, scale, scale);
    print_straight_text(s);
    glPopMatrix();
}
