#include "progress/screens.h"

#include <algorithm>

#include <GL/gl.h>
#include <SDL/SDL.h>

#include "level/levelstructs.h"
#include "render/cleartext.h"
#include "render/font.h"
#include "shell/audio.h"
#include "shell/config.h"
#include "render/view.h"
#include "shell/timer.h"

// The intro runs once per start: its three parameters are never reset.
static float introT = 0;  // phase 1: the square and the rising triangle
static float introU = 0;  // phase 2: the second triangle and the text
static float introV = 1;  // phase 3: everything fades out

bool draw_intro() {
    if (introT < 1)
        introT += 0.02f;
    else if (introU < 1.5f)
        introU += 0.02f;
    else if (introV > 0)
        introV -= 0.04f;
    else
        return false;
    const float t = introT, u = introU, v = introV;

    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();

    glColor4f(0.7f, 0.7f, 0.7f, std::min(t, v));
    glBegin(GL_QUADS);
    glVertex2f(-0.5f, 0.5f);
    glVertex2f(0.5f, 0.5f);
    glVertex2f(0.5f, -0.5f);
    glVertex2f(-0.5f, -0.5f);
    glEnd();

    glColor4f(0.5f, 0.5f, 0.5f, std::min(1.0f, v));
    glBegin(GL_TRIANGLES);
    glVertex2f(-0.4f, 1.55f * t - 2);
    glVertex2f(0.4f, 1.55f * t - 2);
    glVertex2f(0, 1.55f * t - 1.1f);
    glEnd();

    glColor4f(0.4f, 0.4f, 0.4f, std::min(u, v));
    glBegin(GL_TRIANGLES);
    glVertex2f(0.05f, 0.475f);
    glVertex2f(0.85f, 0.475f);
    glVertex2f(0.45f, -0.425f);
    glEnd();

    glTranslatef(-0.7f, 0.05f, 0);
    glScalef(1.5f, 1.5f, 1.5f);
    glColor4f(1, 1, 1, std::min(u, v));
    print_straight_text("tavrin presents");

    SDL_GL_SwapBuffers();
    return true;
}

// Shared by every chapter-over screen of the run: a second one only gets the
// time the first one left.
static float finishT = 0;

bool draw_finishchapter() {
    if (finishT >= 25) return false;
    finishT += 0.005f;
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glTranslatef(-0.7f, 0.05f, 0);
    glScalef(1.5f, 1.5f, 1.5f);
    glColor4f(1, 1, 1, 1);
    print_straight_text("chapter over");
    SDL_GL_SwapBuffers();
    return true;
}

void interludeshow() {
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    if (getcleartext())
        drawClearText(level.text.c_str(), SCREEN_WIDTH, SCREEN_HEIGHT);
    else
        print_text(level.text.c_str());
}

void interludemove() {}

static std::string fadeCaption;

void setFadeCaption(const std::string& word) { fadeCaption = word; }

// The caption in white, centred a little above the middle of the window; drawn
// after the darkening, so it stays while the picture under it fades.
static void drawFadeCaption() {
    const float size = 1.5f;
    const float width = (fadeCaption.size() * 0.28f - 0.08f) * 0.2f * size;
    glPushMatrix();
    glTranslatef(-width / 2 + 0.03f * 0.2f * size, 0.3f, 0);
    glScalef(size, size, size);
    glColor4f(1, 1, 1, 1);
    print_straight_text(fadeCaption);
    glPopMatrix();
}

void fadetoblack(bool fademusic) {
    glClearColor(0, 0, 0, 1);
    float a = 0;
    bool quitAsked = false;
    for (int i = 0; i < 34; ++i) {
        if (fademusic) setvolume(1 - a, false);
        Timer fps;
        fps.start();

        // Each frame starts from the last one shown, so the darkening compounds.
        glDisable(GL_BLEND);
        glReadBuffer(GL_FRONT);
        glDrawBuffer(GL_BACK);
        glLoadIdentity();
        glRasterPos2f(-1, -1);
        glCopyPixels(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, GL_COLOR);
        glReadBuffer(GL_BACK);
        glEnable(GL_BLEND);

        // Keys pressed during the fade are lost on purpose; a quit request
        // (window closed, SIGTERM) is not.
        SDL_Event discarded;
        while (SDL_PollEvent(&discarded))
            if (discarded.type == SDL_QUIT) quitAsked = true;

        glLoadIdentity();
        glColor4f(0, 0, 0, a);
        glBegin(GL_QUADS);
        glVertex2f(-3, -3);
        glVertex2f(-3, 3);
        glVertex2f(3, 3);
        glVertex2f(3, -3);
        glEnd();
        if (!fadeCaption.empty()) drawFadeCaption();

        paceFrame(fps);
        SDL_GL_SwapBuffers();
        a += 0.03f;
    }
    fadeCaption.clear();
    // Put back for the loop that called the fade, which acts on it as on any
    // quit request: the player does not have to ask twice.
    if (quitAsked) {
        SDL_Event quit;
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
}
