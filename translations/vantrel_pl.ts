<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
        <translation>Vantrel pokazuje swoje okno na pulpicie, a tutaj pulpitu nie ma: nie ustawiono ani DISPLAY (X11), ani WAYLAND_DISPLAY (Wayland). Uruchom program Vantrel z sesji graficznej.</translation>
    </message>
    <message>
        <source>Vantrel could not open the desktop&apos;s display (%1). Start it from a desktop session, or check that the session is still running.</source>
        <extracomment>%1 is DISPLAY=:0 or WAYLAND_DISPLAY=wayland-0, or both</extracomment>
        <translation>Vantrel nie może otworzyć ekranu pulpitu (%1). Uruchom program Vantrel z sesji graficznej albo sprawdź, czy sesja nadal działa.</translation>
    </message>
</context>
<context>
    <name>RunTimeError</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Przepełnienie liczby całkowitej</translation>
    </message>
    <message>
        <source>Range check error</source>
        <translation>Błąd sprawdzania zakresu</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation>Nieprawidłowe rzutowanie klasy</translation>
    </message>
    <message>
        <source>Cannot focus a disabled or invisible window</source>
        <translation>Nie można ustawić fokusu na wyłączonym lub niewidocznym oknie</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Red value</source>
        <extracomment>What the red read-out shows, for screen readers</extracomment>
        <translation>Wartość czerwonego</translation>
    </message>
    <message>
        <source>Green value</source>
        <extracomment>What the green read-out shows, for screen readers</extracomment>
        <translation>Wartość zielonego</translation>
    </message>
    <message>
        <source>Blue value</source>
        <extracomment>What the blue read-out shows, for screen readers</extracomment>
        <translation>Wartość niebieskiego</translation>
    </message>
    <message>
        <source>Red</source>
        <comment>caption</comment>
        <extracomment>Caption above the red slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translatorcomment>Nie ma krótszego słowa; czcionka się zmniejsza.</translatorcomment>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>caption</comment>
        <extracomment>Caption above the green slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>caption</comment>
        <extracomment>Caption above the blue slider: the colour of light, as in the lesson on additive mixing. Short: it must fit the column (see the contributor&apos;s guide)</extracomment>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The button that ends the program, as a screen reader names it: the word its caption shows, which a user of voice control says</extracomment>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Close Vantrel</source>
        <extracomment>The Exit button&apos;s hint, shown on hover and read by screen readers</extracomment>
        <translation>Zamknij program Vantrel</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>caption</comment>
        <extracomment>The caption of the button that ends the program, beside its arrow; it must fit the 73 x 33 button with the arrow. The language&apos;s shortest proper word (German Ende rather than Beenden)</extracomment>
        <translatorcomment>Wyjdź: Zakończ nie mieści się obok strzałki. Czytnik ekranu mówi Zakończ.</translatorcomment>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Slit width value</source>
        <extracomment>What the slit width&apos;s read-out shows, in pixels, for screen readers</extracomment>
        <translation>Wartość szerokości szczeliny</translation>
    </message>
    <message>
        <source>Red</source>
        <extracomment>The red slider, as a screen reader names it</extracomment>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Green</source>
        <extracomment>The green slider, as a screen reader names it</extracomment>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <extracomment>The blue slider, as a screen reader names it</extracomment>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Slit width</source>
        <extracomment>The slider that sets the width in pixels of the slit, the stripe of light looked at through a prism or a grating, as a screen reader names it</extracomment>
        <translation>Szerokość szczeliny</translation>
    </message>
    <message>
        <source>Slit</source>
        <extracomment>The check box that switches to the slit view, as a screen reader names it. The optical slit: German Spalt, French Fente, Spanish Rendija</extracomment>
        <translatorcomment>Szczelina optyczna (doświadczenie z dwiema szczelinami), nie szpara ani rowek.</translatorcomment>
        <translation>Szczelina</translation>
    </message>
    <message>
        <source>Slit</source>
        <comment>caption</comment>
        <extracomment>The caption of the check box that switches to the slit view: the optical slit (German Spalt, French Fente, Spanish Rendija), not a cut or a slot. It must fit the 65-pixel box, the box itself included</extracomment>
        <translation>Szczelina</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Vantrel is loading</source>
        <extracomment>The page&apos;s heading while the program loads</extracomment>
        <translation>Trwa wczytywanie programu Vantrel</translation>
    </message>
    <message>
        <source>It starts in a moment.</source>
        <translation>Za chwilę się uruchomi.</translation>
    </message>
    <message>
        <source>Vantrel has ended</source>
        <extracomment>The page&apos;s heading once the program has ended (its Exit button was pressed)</extracomment>
        <translation>Program Vantrel został zamknięty</translation>
    </message>
    <message>
        <source>Reload the page, or press the button, to start it again.</source>
        <translation>Odśwież stronę lub naciśnij przycisk, aby uruchomić go ponownie.</translation>
    </message>
    <message>
        <source>Start again</source>
        <extracomment>The button that starts the program again, once it has ended or stopped</extracomment>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Vantrel could not be loaded</source>
        <extracomment>The page&apos;s heading when the program&apos;s files did not arrive</extracomment>
        <translation>Nie udało się wczytać programu Vantrel</translation>
    </message>
    <message>
        <source>Its files did not arrive whole. Check the network connection, then try again.</source>
        <translation>Jego pliki nie dotarły w całości. Sprawdź połączenie sieciowe, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Try again</source>
        <extracomment>The button that loads the page again</extracomment>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Vantrel stopped after an error</source>
        <extracomment>The page&apos;s heading when the program stopped after an error</extracomment>
        <translation>Program Vantrel zatrzymał się po błędzie</translation>
    </message>
    <message>
        <source>Reload the page to start it again.</source>
        <translation>Odśwież stronę, aby uruchomić go ponownie.</translation>
    </message>
    <message>
        <source>Vantrel cannot start from a file</source>
        <extracomment>The page&apos;s heading when it was opened from a file, not from a web server</extracomment>
        <translation>Programu Vantrel nie można uruchomić z pliku</translation>
    </message>
    <message>
        <source>This page was opened straight from the disk, and browsers do not load WebAssembly from there. Open it from a web server: the school&apos;s, or this computer&apos;s, started in this folder with %1 and opened at %2.</source>
        <extracomment>%1 is the command python3 -m http.server, %2 the address http://localhost:8000/</extracomment>
        <translation>Ta strona została otwarta bezpośrednio z dysku, a przeglądarki nie wczytują stamtąd WebAssembly. Otwórz ją z serwera WWW: szkolnego albo z serwera na tym komputerze, uruchomionego w tym folderze poleceniem %1, pod adresem %2.</translation>
    </message>
    <message>
        <source>Vantrel cannot run in this browser</source>
        <extracomment>The page&apos;s heading in a browser without WebAssembly or WebGL</extracomment>
        <translation>Program Vantrel nie działa w tej przeglądarce</translation>
    </message>
    <message>
        <source>It needs WebAssembly and WebGL, which this browser lacks or has turned off. Current versions of Chrome, Edge, Firefox and Safari have both; on a managed Chromebook, ask whoever looks after it to allow WebGL.</source>
        <extracomment>Chrome, Edge, Firefox, Safari and WebGL are names: they stay as they are</extracomment>
        <translation>Potrzebuje WebAssembly i WebGL, których ta przeglądarka nie ma lub ma wyłączone. Aktualne wersje przeglądarek Chrome, Edge, Firefox i Safari mają oba; na zarządzanym Chromebooku poproś osobę, która się nim opiekuje, o włączenie WebGL.</translation>
    </message>
</context>
</TS>
