<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Announcement</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A slider&apos;s name, then the value it shows: &quot;Red 200&quot;</extracomment>
        <translatorcomment>Same as English: a slider&apos;s name, then its value (&quot;Red 200&quot;).</translatorcomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Vantrel shows its window on a desktop, and there is none here: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set. Start it from a desktop session.</source>
        <translation>Vantrel toont zijn venster op een bureaublad, en dat is er hier niet: DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) is ingesteld. Start Vantrel vanuit een bureaubladsessie.</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Vantrel kon het scherm van het bureaublad niet openen (%1). Start Vantrel vanuit een bureaubladsessie, of controleer of de sessie nog loopt.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Overloop van een geheel getal</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Fout bij bereikcontrole</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Ongeldige klasseconversie</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Een uitgeschakeld of onzichtbaar venster kan de focus niet krijgen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Waarde van rood</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Waarde van groen</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Waarde van blauw</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Vantrel afsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translatorcomment>Stop: Afsluiten past niet naast de pijl. De schermlezer zegt Afsluiten.</translatorcomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Waarde van de spleetbreedte</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Spleetbreedte</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translatorcomment>De optische spleet (dubbele spleet), geen gleuf.</translatorcomment>
        <translation>Spleet</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translation>Spleet</translation>
    </message>
</context>
</TS>
