<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AddAdapterWindow</name>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="52"/>
        <source>Add an adapter</source>
        <translation>Lägg till en adapter</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="55"/>
        <source>By its password</source>
        <translation>Med dess lösenord</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="57"/>
        <source>The MAC address and device password printed on the adapter&apos;s label:</source>
        <translation>MAC-adressen och enhetslösenordet från adapterns etikett:</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="64"/>
        <source>MAC address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="69"/>
        <source>Device password</source>
        <translation>Enhetslösenord</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="70"/>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="75"/>
        <source>By its button</source>
        <translation>Med dess knapp</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="77"/>
        <source>Click Pair, then press the pairing button on the new adapter within two minutes.</source>
        <translation>Klicka på Para och tryck sedan på parkopplingsknappen på den nya adaptern inom två minuter.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="80"/>
        <source>Pair</source>
        <translation>Para</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="101"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="104"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="158"/>
        <source>Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.</source>
        <translation>Skriv MAC-adressen som sex hexpar, t.ex. 00:B0:52:12:34:56.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="160"/>
        <source>The MAC address must be one adapter&apos;s, not a group address.</source>
        <translation>MAC-adressen måste vara en adapters, inte en gruppadress.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="162"/>
        <source>The device password must have 8 to 64 printable ASCII characters.</source>
        <translation>Enhetslösenordet måste ha 8 till 64 utskrivbara ASCII-tecken.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="180"/>
        <location filename="../adding/add_adapter_window.cpp" line="196"/>
        <location filename="../adding/add_adapter_window.cpp" line="219"/>
        <source>The backend did not answer.</source>
        <translation>Backend svarade inte.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="182"/>
        <source>%1 is on this network already; nothing was sent.</source>
        <translation>%1 finns redan i det här nätverket; inget skickades.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="226"/>
        <source>Joined the network: %1</source>
        <translation>Anslöt till nätverket: %1</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="227"/>
        <source>%1 joined the network.</source>
        <translation>%1 anslöt till nätverket.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="240"/>
        <source>Waiting for a new adapter: %1 s left</source>
        <translation>Väntar på en ny adapter: %1 s kvar</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="241"/>
        <source>Waiting for %1: %2 s left</source>
        <translation>Väntar på %1: %2 s kvar</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="246"/>
        <source>The watch was ended by another client.</source>
        <translation>Bevakningen avslutades av en annan klient.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="247"/>
        <source>The backend has no watch any more (did it restart?).</source>
        <translation>Backend bevakar inte längre (startades den om?).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="249"/>
        <source>No adapter joined.</source>
        <translation>Ingen adapter anslöt.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="250"/>
        <source>%1 did not appear: check the password and that the adapter is plugged in.</source>
        <translation>%1 dök inte upp: kontrollera lösenordet och att adaptern är ansluten.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="260"/>
        <source>Cancelled: nothing more is watched for.</source>
        <translation>Avbrutet: inget bevakas längre.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="290"/>
        <source>Another join or pairing is running; try again in a moment.</source>
        <translation>En annan anslutning eller parkoppling pågår; försök igen om en stund.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="291"/>
        <source>The local adapter did not answer.</source>
        <translation>Den lokala adaptern svarade inte.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="292"/>
        <source>The local adapter did not confirm the request.</source>
        <translation>Den lokala adaptern bekräftade inte begäran.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="293"/>
        <source>The local adapter refused the pairing request (status %1).</source>
        <translation>Den lokala adaptern avvisade parkopplingsbegäran (status %1).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="295"/>
        <source>The backend refused it: the local adapter must have been found by a scan, and the MAC must not be the local adapter&apos;s.</source>
        <translation>Backend avvisade: en sökning måste ha hittat den lokala adaptern, och MAC-adressen får inte vara den lokala adapterns.</translation>
    </message>
</context>
<context>
    <name>DEVICEWIDGET</name>
    <message>
        <location filename="../widgets/device_widget.ui" line="6"/>
        <source>Modify device name</source>
        <translation>Byt namn på enheten</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="7"/>
        <location filename="../widgets/device_widget.cpp" line="100"/>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="10"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="44"/>
        <source>un-named</source>
        <translation>namnlös</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="97"/>
        <source>The device name entered is invalid.</source>
        <translation>Det angivna enhetsnamnet är ogiltigt.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <source>Device name is changed successfully</source>
        <translation>Enhetsnamnet har ändrats.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device name setting failed</source>
        <translation>Det gick inte att ändra enhetsnamnet.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="66"/>
        <source>A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European letters such as ä, é, ñ and ß included.</source>
        <translation>Ett enhetsnamn har 1 till 12 tecken ur Latin-1: bokstäver, siffror, mellanslag och tecken, även västeuropeiska bokstäver som ä, é, ñ och ß.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="70"/>
        <source>&quot;%1&quot; cannot be stored in the device.</source>
        <translation>”%1” kan inte sparas i enheten.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../app/assets.cpp" line="131"/>
        <source>Lineview cannot use its data folder %1, where it keeps the device passwords, the language choice and the device list.</source>
        <translation>Lineview kan inte använda sin datamapp %1, där programmet sparar enheternas lösenord, språkvalet och enhetslistan.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="116"/>
        <source>It cannot be created: %1.</source>
        <translation>Den kan inte skapas: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="119"/>
        <source>It is not a folder.</source>
        <translation>Det är ingen mapp.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="122"/>
        <source>It is a symbolic link, which could lead anywhere.</source>
        <translation>Det är en symbolisk länk, som kan leda var som helst.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="125"/>
        <source>It belongs to another user.</source>
        <translation>Den tillhör en annan användare.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="128"/>
        <source>It cannot be opened: %1.</source>
        <translation>Den kan inte öppnas: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="135"/>
        <source>Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. Lineview does not start without it.</source>
        <translation>Flytta undan den, eller ange en egen mapp i LINEVIEW_DATA_DIR. Lineview startar inte utan den.</translation>
    </message>
</context>
<context>
    <name>DesktopAlerts</name>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="26"/>
        <source>Powerline link dropped</source>
        <translation>Powerline-länken föll</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="27"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps now.</source>
        <translation>%1: nu TX %2 Mbps, RX %3 Mbps.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>Powerline device gone</source>
        <translation>Powerline-enhet försvunnen</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>%1 no longer answers.</source>
        <translation>%1 svarar inte längre.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>New powerline device</source>
        <translation>Ny powerline-enhet</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>%1 joined the network. Press Refresh in Lineview to show it.</source>
        <translation>%1 har anslutit till nätverket. Tryck på Uppdatera i Lineview för att visa den.</translation>
    </message>
</context>
<context>
    <name>DiagnosisChecks</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="37"/>
        <source>Plexard cannot be reached: %1</source>
        <translation>Plexard kan inte nås: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="38"/>
        <source>start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names</source>
        <translation>starta Plexard (den ligger bredvid plexctl och Lineview) eller kontrollera körtidskatalogen som den anger</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="39"/>
        <source>run Plexard as root or give it CAP_NET_RAW</source>
        <translation>kör Plexard som root eller ge den CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="40"/>
        <source>Plexard answers and can open raw sockets.</source>
        <translation>Plexard svarar och kan öppna råa socketar.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="41"/>
        <source>searched: %1; wired with a carrier: %2.</source>
        <translation>genomsökta: %1; trådbundna med bärvåg: %2.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="42"/>
        <source>only wireless interfaces are up (%1); powerline adapters are reached over a cable.</source>
        <translation>bara trådlösa gränssnitt är uppe (%1); powerline-adaptrar nås via en kabel.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="43"/>
        <source>connect this computer to a powerline adapter with an Ethernet cable</source>
        <translation>anslut den här datorn till en powerline-adapter med en Ethernet-kabel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="44"/>
        <source>this host has no Ethernet interface.</source>
        <translation>den här värden har inget Ethernet-gränssnitt.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="45"/>
        <source>connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable</source>
        <translation>anslut en Ethernet-port (eller en USB-Ethernet-adapter) till en powerline-adapter med en kabel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="46"/>
        <source>no wired interface is up with a carrier: %1.</source>
        <translation>inget trådbundet gränssnitt är uppe med bärvåg: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="47"/>
        <source>plug the Ethernet cable in at both ends and bring the interface up (%1)</source>
        <translation>anslut Ethernet-kabeln i båda ändar och aktivera gränssnittet (%1)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="48"/>
        <source>needs the backend</source>
        <translation>kräver backend</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="49"/>
        <source>the scan failed.</source>
        <translation>sökningen misslyckades.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="50"/>
        <source>the scan failed: %1.</source>
        <translation>sökningen misslyckades: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="51"/>
        <source>refresh; if it fails again, restart Plexard</source>
        <translation>uppdatera; om det misslyckas igen, starta om Plexard</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="52"/>
        <source>no powerline adapter answered on any interface.</source>
        <translation>ingen powerline-adapter svarade på något gränssnitt.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="53"/>
        <source>check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh</source>
        <translation>kontrollera kabeln mellan den här datorn och adaptern, att adaptern sitter i ett vägguttag och att dess strömlampa lyser, och att det är en HomePlug AV-adapter; uppdatera sedan</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="54"/>
        <source>%1, model %2, firmware %3.</source>
        <translation>%1, modell %2, firmware %3.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="55"/>
        <source>%1, model %2, firmware %3, on %4.</source>
        <translation>%1, modell %2, firmware %3, på %4.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="56"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="57"/>
        <source>no powerline adapter answered on any interface (%1).</source>
        <translation>ingen powerline-adapter svarade på något gränssnitt (%1).</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="58"/>
        <source>local adapter %1 (%2, %3) on %4</source>
        <translation>lokal adapter %1 (%2, %3) på %4</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="59"/>
        <source>%1: no adapter answered</source>
        <translation>%1: ingen adapter svarade</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="60"/>
        <source>needs a local adapter</source>
        <translation>kräver en lokal adapter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="61"/>
        <source>the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.</source>
        <translation>den lokala adaptern ser ingen annan adapter: de andra är urkopplade, sitter i en filtrerad grenkontakt eller har en annan nätverksnyckel.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="62"/>
        <source>plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>sätt de andra i vägguttag (inte i en filtrerad grenkontakt); en med en annan nätverksnyckel tas in med &quot;Lägg till en adapter&quot; i Lineview, plexctl join eller plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="63"/>
        <source>%1 in the network.</source>
        <translation>%1 i nätverket.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="64"/>
        <source>none seen before.</source>
        <translation>ingen sedd tidigare.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="65"/>
        <source>every adapter seen before answered.</source>
        <translation>alla tidigare sedda adaptrar svarade.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="66"/>
        <source>missing now: %1.</source>
        <translation>saknas nu: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="67"/>
        <source>check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>kontrollera att den är ansluten och har ström; om den har återställts eller flyttats till en annan nätverksnyckel: sätt de andra i vägguttag (inte i en filtrerad grenkontakt); en med en annan nätverksnyckel tas in med &quot;Lägg till en adapter&quot; i Lineview, plexctl join eller plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="68"/>
        <source>the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.</source>
        <translation>nätverket använder fabrikens standardnyckel: varje adapter i samma elnät ansluter sig och kan se trafiken.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="69"/>
        <source>set a network password of your own with the security wizard in Lineview or plexctl set-key</source>
        <translation>ange ett eget nätverkslösenord med säkerhetsguiden i Lineview eller plexctl set-key</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="70"/>
        <source>the network uses a key of its own.</source>
        <translation>nätverket använder en egen nyckel.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="71"/>
        <source>no history (plexctl monitor on keeps one)</source>
        <translation>ingen historik (plexctl monitor on för en)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="72"/>
        <source>every link is near its own median.</source>
        <translation>varje länk ligger nära sin egen median.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="73"/>
        <source>far below its median: %1.</source>
        <translation>långt under sin median: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="74"/>
        <source>%1 %2 Mbit/s, median %3</source>
        <translation>%1 %2 Mbit/s, median %3</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="75"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="76"/>
        <source>%1 (bridge)</source>
        <translation>%1 (brygga)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="77"/>
        <source>%1 (bond)</source>
        <translation>%1 (bond)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="78"/>
        <source>%1 (port of %2)</source>
        <translation>%1 (port i %2)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="79"/>
        <source>%1 up</source>
        <translation>%1 uppe</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="80"/>
        <source>%1 no carrier</source>
        <translation>%1 utan bärvåg</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="81"/>
        <source>%1 down</source>
        <translation>%1 nere</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="82"/>
        <source>plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history</source>
        <translation>sätt den adaptern direkt i ett vägguttag, bort från laddare och grenkontakter, och jämför med plexctl history</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="109"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="311"/>
        <source>What can I do?</source>
        <translation>Vad kan jag göra?</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="119"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="289"/>
        <source>Write a support report...</source>
        <translation>Skriv en supportrapport...</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="121"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="195"/>
        <source>Backend</source>
        <translation>Tjänst</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="196"/>
        <source>Host interfaces</source>
        <translation>Datorns gränssnitt</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="197"/>
        <source>Local adapter</source>
        <translation>Lokal adapter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="198"/>
        <source>Remote adapters</source>
        <translation>Fjärradaptrar</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="199"/>
        <source>Known adapters</source>
        <translation>Kända adaptrar</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="200"/>
        <source>Network key</source>
        <translation>Nätverksnyckel</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="201"/>
        <source>Link rates</source>
        <translation>Länkhastigheter</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="218"/>
        <source>Needs attention</source>
        <translation>Kräver åtgärd</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="219"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="220"/>
        <source>Not checked</source>
        <translation>Inte kontrollerad</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="232"/>
        <source>Next step: %1</source>
        <translation>Nästa steg: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="238"/>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="244"/>
        <source>Open the security wizard</source>
        <translation>Öppna säkerhetsguiden</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="295"/>
        <source>The support report was written to %1.</source>
        <translation>Supportrapporten skrevs till %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="297"/>
        <source>The support report could not be written: %1</source>
        <translation>Supportrapporten kunde inte skrivas: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="303"/>
        <source>No powerline adapter was found.</source>
        <translation>Ingen powerline-adapter hittades.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="305"/>
        <source>%1 adapters found, fewer than the %2 of the last refresh.</source>
        <translation>%1 adaptrar hittades, färre än de %2 vid senaste uppdateringen.</translation>
    </message>
</context>
<context>
    <name>LinkHistoryWindow</name>
    <message>
        <location filename="../history/link_history_window.cpp" line="62"/>
        <source>Link history - %1</source>
        <translation>Länkhistorik - %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.h" line="44"/>
        <source>Link history</source>
        <translation>Länkhistorik</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last hour</source>
        <translation>Senaste timmen</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last day</source>
        <translation>Senaste dygnet</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last week</source>
        <translation>Senaste veckan</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last year</source>
        <translation>Senaste året</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="68"/>
        <source>Export CSV...</source>
        <translation>Exportera CSV...</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="83"/>
        <source>Turn monitoring on</source>
        <translation>Slå på övervakning</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>This device</source>
        <translation>Den här enheten</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>All devices</source>
        <translation>Alla enheter</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <location filename="../history/link_history_window.cpp" line="181"/>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Event</source>
        <translation>Händelse</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="108"/>
        <source>Events</source>
        <translation>Händelser</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="123"/>
        <source>Export the shown span</source>
        <translation>Exportera den visade perioden</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="124"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="165"/>
        <source>No history of this link yet. Plexard keeps one while monitoring is on.</source>
        <translation>Ingen historik för den här länken ännu. Plexard för en medan övervakningen är på.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="184"/>
        <source>Rate (Mbps)</source>
        <translation>Hastighet (Mbps)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="190"/>
        <source>TX</source>
        <translation>TX</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="193"/>
        <source>RX</source>
        <translation>RX</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="215"/>
        <source>TX min-max</source>
        <translation>TX min-max</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="216"/>
        <source>RX min-max</source>
        <translation>RX min-max</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="238"/>
        <source>Drops and absences</source>
        <translation>Fall och frånvaro</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="257"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps</source>
        <translation>%1: TX %2 Mbps, RX %3 Mbps</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="302"/>
        <location filename="../history/link_history_window.cpp" line="313"/>
        <source>Cannot write %1: %2</source>
        <translation>Kan inte skriva %1: %2</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="330"/>
        <source>Monitoring is on. The first samples appear within a minute.</source>
        <translation>Övervakningen är på. De första mätningarna visas inom en minut.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="333"/>
        <source>Monitoring could not be turned on: %1</source>
        <translation>Övervakningen kunde inte slås på: %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="284"/>
        <source>Link dropped</source>
        <translation>Länken föll</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="286"/>
        <source>Link recovered</source>
        <translation>Länken återhämtad</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="288"/>
        <source>Device gone</source>
        <translation>Enhet försvunnen</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="290"/>
        <source>Device back</source>
        <translation>Enhet tillbaka</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="292"/>
        <source>New device</source>
        <translation>Ny enhet</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="294"/>
        <source>Default network key</source>
        <translation>Standardnätverksnyckel</translation>
    </message>
</context>
<context>
    <name>LinkTray</name>
    <message>
        <location filename="../monitor/link_tray.cpp" line="38"/>
        <source>Lineview: reading the network</source>
        <translation>Lineview: läser nätverket</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="41"/>
        <source>Lineview: worst link %1, no longer answers</source>
        <translation>Lineview: sämsta länk %1, svarar inte längre</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="52"/>
        <source>Lineview: no powerline link</source>
        <translation>Lineview: ingen powerline-länk</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="53"/>
        <source>Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps</source>
        <translation>Lineview: sämsta länk %1, TX %2 Mbps, RX %3 Mbps</translation>
    </message>
</context>
<context>
    <name>LiveMap</name>
    <message>
        <location filename="../map/live_map.cpp" line="59"/>
        <source>A new device has joined the network. Press Refresh to show it.</source>
        <translation>En ny enhet har anslutit till nätverket. Tryck på Uppdatera för att visa den.</translation>
    </message>
    <message>
        <location filename="../map/live_map.cpp" line="62"/>
        <source>This device no longer answers. Its last rates are shown.</source>
        <translation>Den här enheten svarar inte längre. Dess senaste hastigheter visas.</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <location filename="../map/main_widget.ui" line="6"/>
        <location filename="../map/main_widget_language.cpp" line="66"/>
        <source>ORBANEX Lineview %1</source>
        <translation>ORBANEX Lineview %1</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="26"/>
        <location filename="../map/main_widget_language.cpp" line="67"/>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="27"/>
        <location filename="../map/main_widget.cpp" line="113"/>
        <location filename="../map/main_widget_flows.cpp" line="138"/>
        <location filename="../map/main_widget_flows.cpp" line="162"/>
        <location filename="../map/main_widget_language.cpp" line="69"/>
        <location filename="../map/main_widget_update.cpp" line="31"/>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <location filename="../map/main_widget_update.cpp" line="50"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="30"/>
        <location filename="../map/main_widget_language.cpp" line="70"/>
        <source>Check for Upgrade</source>
        <translation>Sök efter uppdatering</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="31"/>
        <location filename="../map/main_widget_language.cpp" line="68"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="39"/>
        <location filename="../map/device_actions.cpp" line="54"/>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="41"/>
        <location filename="../map/device_actions.cpp" line="56"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (tjänstekvalitet)</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="52"/>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED off</source>
        <translation>Släck lampan</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED on</source>
        <translation>Tänd lampan</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="61"/>
        <source>Wireless Configuration</source>
        <translation>Trådlös konfiguration</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="62"/>
        <source>Factory Reset</source>
        <translation>Fabriksåterställning</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="20"/>
        <source>Auto</source>
        <translation>Automatiskt</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="21"/>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="22"/>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="23"/>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="24"/>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="25"/>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="26"/>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="27"/>
        <source>Danish</source>
        <translation>Danska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="28"/>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="29"/>
        <source>Greek</source>
        <translation>Grekiska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="30"/>
        <source>Norwegian</source>
        <translation>Norska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="31"/>
        <source>Finnish</source>
        <translation>Finska</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="102"/>
        <source>Plexard could not be started from %1.</source>
        <translation>Plexard kunde inte startas från %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="114"/>
        <source>Lineview cannot reach its backend service Plexard, so it cannot show your powerline network.</source>
        <translation>Lineview når inte sin bakgrundstjänst Plexard och kan därför inte visa ditt powerline-nätverk.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="119"/>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="120"/>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="44"/>
        <source>Scanning the powerline devices, please wait...</source>
        <translation>Söker efter powerline-enheter, vänta...</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="101"/>
        <source>The last scan failed: %1.</source>
        <translation>Den senaste sökningen misslyckades: %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="100"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="108"/>
        <source>Connectivity will be temporarily lost if you continue with this setting

 Click OK to proceed</source>
        <translation>Anslutningen bryts tillfälligt om du fortsätter med den här inställningen.

 Klicka på OK för att fortsätta.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="117"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
 Click OK to proceed</source>
        <translation>Anslutningen bryts tillfälligt om du fortsätter med den här inställningen.
 Klicka på OK för att fortsätta.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="139"/>
        <source>LED Setting has failed.</source>
        <translation>Det gick inte att ändra lampinställningen.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned on.</source>
        <translation>Lampan har tänts.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned off.</source>
        <translation>Lampan har släckts.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="148"/>
        <source>The configuration of device(%1) will be restored to the default setting and the existing Powerline connection to this local device will be dropped. Click OK to proceed</source>
        <translation>Konfigurationen för enheten (%1) återställs till standardinställningarna och den befintliga powerline-anslutningen till den här lokala enheten bryts. Klicka på OK för att fortsätta.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Device is reset to the factory default</source>
        <translation>Enheten har återställts till fabriksinställningarna.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Factory reset has failed</source>
        <translation>Fabriksåterställningen misslyckades.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="209"/>
        <source>The device list was written to %1</source>
        <translation>Enhetslistan har sparats i %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="29"/>
        <source>ERROR: Could not connect to the ORBANEX server.</source>
        <translation>FEL: Det gick inte att ansluta till ORBANEX-servern.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <source>A new version of the ORBANEX software is available.</source>
        <translation>En ny version av ORBANEX-programvaran finns tillgänglig.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <source>Your software is up-to-date.</source>
        <translation>Din programvara är uppdaterad.</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="215"/>
        <source>%1Model: %2%3</source>
        <translation>%1Modell: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="216"/>
        <source>%1MAC Address: %2%3</source>
        <translation>%1MAC-adress: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="217"/>
        <source>%1LED Status: %2%3</source>
        <translation>%1Lampstatus: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="219"/>
        <source>%1Firmware Version: %2 &lt;br&gt;</source>
        <translation>%1Firmwareversion: %2 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="221"/>
        <source>%1Firmware Version: ORBANEX %2 %3 &lt;br&gt;</source>
        <translation>%1Firmwareversion: ORBANEX %2 %3 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="223"/>
        <source>%1(  %2  )</source>
        <translation>%1(  %2  )</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="229"/>
        <source>%1IP Address: %2%3</source>
        <translation>%1IP-adress: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="230"/>
        <source>%1SSID: %2%3</source>
        <translation>%1SSID: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="231"/>
        <source>%1Wireless Security Type: %2</source>
        <translation>%1Trådlös säkerhetstyp: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="234"/>
        <source>%1IP Address: %2</source>
        <translation>%1IP-adress: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="236"/>
        <source>%1USB: %2</source>
        <translation>%1USB: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="246"/>
        <source>%1 un-named %2</source>
        <translation>%1 namnlös %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="247"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="267"/>
        <source>%1Click the device to config the device %2</source>
        <translation>%1Klicka på en enhet för att konfigurera den %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="277"/>
        <source>%1Your network is using the default key%2</source>
        <translation>%1Ditt nätverk använder standardnyckeln%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="278"/>
        <source>%1Your network is secured with the private key%2</source>
        <translation>%1Ditt nätverk är skyddat med en privat nyckel%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="281"/>
        <source>%1Move the cursor on a device icon to see detailed device information%2</source>
        <translation>%1Håll markören över en enhetsikon för att se detaljerad information om enheten%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="282"/>
        <source>%1no device in the network%2</source>
        <translation>%1Ingen enhet i nätverket%2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="71"/>
        <source>ORBANEX %1 %2</source>
        <translation>ORBANEX %1 %2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="90"/>
        <source>The device list can be written when the scan has finished.</source>
        <translation>Enhetslistan kan sparas när sökningen är klar.</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="97"/>
        <source>The device list could not be written to %1: %2</source>
        <translation>Enhetslistan kunde inte sparas i %1: %2</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="44"/>
        <source>Add an adapter</source>
        <translation>Lägg till en adapter</translation>
    </message>
</context>
<context>
    <name>PWDWidget</name>
    <message>
        <location filename="../security/pwd_widget.ui" line="6"/>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Password</source>
        <translation>Enhetslösenord</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="9"/>
        <source>Please enter a Password.</source>
        <translation>Ange ett lösenord.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="11"/>
        <source>The Device Password typically appear as a number and letter code, in group of four, separated by dashes.</source>
        <translation>Enhetslösenordet är oftast en kod av bokstäver och siffror i grupper om fyra, åtskilda av bindestreck.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="12"/>
        <source>[for example: KDRA-MWPE-TZLO-BFSU]. It is printed on the back of each device under PWD.</source>
        <translation>[till exempel: KDRA-MWPE-TZLO-BFSU]. Det står på baksidan av varje enhet under PWD.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="16"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="93"/>
        <source>&lt; Double click here to enter the Password &gt;</source>
        <translation>&lt; Dubbelklicka för att ange lösenordet &gt;</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>MAC Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="124"/>
        <source>un-named</source>
        <translation>namnlös</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="178"/>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <location filename="../security/pwd_widget.cpp" line="284"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="179"/>
        <source>The Device Password is incorrect. Please retype the Device Password.</source>
        <translation>Enhetslösenordet är felaktigt. Ange enhetslösenordet igen.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Krypteringsnyckeln har ändrats.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="285"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Krypteringsnyckeln kunde inte ändras på en eller flera enheter på grund av ogiltigt lösenord.</translation>
    </message>
</context>
<context>
    <name>QoSWidget</name>
    <message>
        <location filename="../qos/qos_widget.ui" line="7"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (tjänstekvalitet)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="8"/>
        <source>QoS (Quality of Service)</source>
        <translation>QoS (tjänstekvalitet)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="10"/>
        <source>Setting 1: by the destination MAC address</source>
        <translation>Inställning 1: efter MAC-adress för mottagaren</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="11"/>
        <source>Setting 2: by the TCP/UDP Port number</source>
        <translation>Inställning 2: efter TCP/UDP-portnummer</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="14"/>
        <source>Setting 3: by the 802.1Q VLAN tag or TOS (Type of service) field in the IPv4 header</source>
        <translation>Inställning 3: efter 802.1Q VLAN-tagg eller TOS-fältet (Type of Service) i IPv4-huvudet</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="15"/>
        <source>VLAN Tag</source>
        <translation>VLAN-tagg</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="16"/>
        <source>TOS Field</source>
        <translation>TOS-fält</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="18"/>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="19"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="32"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Low</source>
        <translation>Låg</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="33"/>
        <location filename="../qos/qos_logic.cpp" line="45"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="34"/>
        <location filename="../qos/qos_logic.cpp" line="43"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>High</source>
        <translation>Hög</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="35"/>
        <location filename="../qos/qos_logic.cpp" line="41"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Highest</source>
        <translation>Högst</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>%1 1  %2</source>
        <translation>%1 1  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Step</source>
        <translation>Steg</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>QoS Setup</source>
        <translation>QoS-inställning</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>%1 2  %2</source>
        <translation>%1 2  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Apply Changes</source>
        <translation>Verkställ ändringar</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="41"/>
        <source>Destination Mac Address</source>
        <translation>Mottagarens MAC-adress</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="42"/>
        <source>Destination Port Number</source>
        <translation>Mottagarens portnummer</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="76"/>
        <source>Priority</source>
        <translation>Prioritet</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter MAC Address&gt;</source>
        <translation>&lt;Ange MAC-adress&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter Port Number&gt;</source>
        <translation>&lt;Ange portnummer&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="109"/>
        <location filename="../qos/qos_widget.cpp" line="156"/>
        <source>&lt;Select Priority&gt;</source>
        <translation>&lt;Välj prioritet&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="219"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting successful</source>
        <translation>QoS-inställningen lyckades</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting failed</source>
        <translation>QoS-inställningen misslyckades</translation>
    </message>
</context>
<context>
    <name>SCANWIDGET</name>
    <message>
        <location filename="../widgets/scan_widget.ui" line="6"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.ui" line="7"/>
        <source>Please wait...</source>
        <translation>Vänta...</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.cpp" line="20"/>
        <location filename="../widgets/scan_widget.cpp" line="50"/>
        <source>%1 Sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>SecurityWidget</name>
    <message>
        <location filename="../security/security_widget.ui" line="6"/>
        <location filename="../security/security_widget.ui" line="9"/>
        <source>Security</source>
        <translation>Säkerhet</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="11"/>
        <source>Step 1 Select Devices</source>
        <translation>Steg 1: Välj enheter</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="12"/>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="16"/>
        <source>Step 2 Select an Encryption Key</source>
        <translation>Steg 2: Välj en krypteringsnyckel</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="17"/>
        <source>Creat a new Encryption Key</source>
        <translation>Skapa en ny nyckel</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="19"/>
        <source>Use default Encryption Key</source>
        <translation>Använd standardnyckeln</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="22"/>
        <source>Step 3 Apply Changes</source>
        <translation>Steg 3: Verkställ ändringar</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="23"/>
        <source>Add Security to selected Devices</source>
        <translation>Skydda valda enheter</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="25"/>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="139"/>
        <source>%1Password is not require for local device (%2, %3 )%4</source>
        <translation>%1Den lokala enheten (%2, %3) behöver inget lösenord%4</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="278"/>
        <source>Invalid Entry</source>
        <translation>Ogiltig inmatning</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="279"/>
        <source>The Encryption Key Entered is Invalid.
Please Enter Encryption Key between 8 and 64 characters</source>
        <translation>Den angivna krypteringsnyckeln är ogiltig.
Ange en krypteringsnyckel på 8 till 64 tecken.</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="136"/>
        <location filename="../security/security_widget.cpp" line="297"/>
        <location filename="../security/security_widget.cpp" line="354"/>
        <location filename="../security/security_widget.cpp" line="435"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="297"/>
        <source>There are no devices selected.</source>
        <translation>Inga enheter är valda.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="303"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
Click OK to proceed
</source>
        <translation>Anslutningen bryts tillfälligt om du fortsätter med den här inställningen.
Klicka på OK för att fortsätta.
</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="305"/>
        <source>The following device(s):
</source>
        <translation>Följande enheter:
</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="103"/>
        <location filename="../security/security_widget.cpp" line="315"/>
        <source>ORBANEX Lineview</source>
        <translation>ORBANEX Lineview</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="355"/>
        <location filename="../security/security_widget.cpp" line="436"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Krypteringsnyckeln har ändrats.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="356"/>
        <location filename="../security/security_widget.cpp" line="437"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Krypteringsnyckeln kunde inte ändras på en eller flera enheter på grund av ogiltigt lösenord.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="229"/>
        <source>Did not take the key (device password?)</source>
        <translation>Tog inte emot nyckeln (enhetslösenord?)</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="230"/>
        <source>Not moved (no answer)</source>
        <translation>Inte flyttad (inget svar)</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="104"/>
        <source>These adapters did not take the new key:
%1
Retype their device passwords and try again, leave them on the old key, or bring the adapters that moved back to the current key?</source>
        <translation>De här adaptrarna tog inte emot den nya nyckeln:
%1
Vill du skriva in deras enhetslösenord igen och försöka igen, lämna dem på den gamla nyckeln eller hämta tillbaka de adaptrar som flyttats till den nuvarande nyckeln?</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="111"/>
        <source>Retype</source>
        <translation>Skriv igen</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="113"/>
        <source>Leave them behind</source>
        <translation>Lämna dem</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="114"/>
        <source>Bring back</source>
        <translation>Hämta tillbaka</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="137"/>
        <source>These adapters could not be brought back to the current key:
%1</source>
        <translation>De här adaptrarna kunde inte hämtas tillbaka till den nuvarande nyckeln:
%1</translation>
    </message>
</context>
<context>
    <name>WIRELESSQUERYWIDGET</name>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="6"/>
        <source>Wireless Setting</source>
        <translation>Trådlös inställning</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="9"/>
        <source>Don&apos;t show this message again!</source>
        <translation>Visa inte det här meddelandet igen</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="11"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.cpp" line="27"/>
        <source>The wizard found an unconfigured %1
(%2 %3). Do you want to
configure the wireless settings for this device?</source>
        <translation>Guiden hittade en okonfigurerad %1
(%2 %3). Vill du konfigurera
de trådlösa inställningarna för den här enheten?</translation>
    </message>
</context>
<context>
    <name>securityWidget</name>
    <message>
        <location filename="../security/security_widget.cpp" line="77"/>
        <source>Device Name</source>
        <translation>Enhetsnamn</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="78"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="79"/>
        <source>MAC Address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="80"/>
        <source>Device Password</source>
        <translation>Enhetslösenord</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="148"/>
        <location filename="../security/security_widget.cpp" line="311"/>
        <location filename="../security/security_widget.cpp" line="396"/>
        <source>un-named</source>
        <translation>namnlös</translation>
    </message>
</context>
<context>
    <name>wirelessWidget</name>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="6"/>
        <source>Wireless Configuration</source>
        <translation>Trådlös konfiguration</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="15"/>
        <location filename="../wireless/wireless_widget.cpp" line="41"/>
        <source>Search my ORBANEX Router</source>
        <translation>Sök efter min ORBANEX-router</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="23"/>
        <source>Copy the Router Setting</source>
        <translation>Kopiera routerns inställningar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="32"/>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>Wireless Setting</source>
        <translation>Trådlös inställning</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="33"/>
        <source>Wireless Network Name(SSID) :</source>
        <translation>Trådlöst nätverksnamn (SSID):</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="35"/>
        <source>Wireless Security Type :</source>
        <translation>Trådlös säkerhetstyp:</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]+WPA2-PSK[AES]</source>
        <translation>WPA-PSK[TKIP]+WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA2-PSK[AES]</source>
        <translation>WPA2-PSK[AES]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WPA-PSK[TKIP]</source>
        <translation>WPA-PSK[TKIP]</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>WEP</source>
        <translation>WEP</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="36"/>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="37"/>
        <source>Passphrase</source>
        <translation>Lösenfras</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="40"/>
        <source>Security Encryption (WEP)</source>
        <translation>Säkerhetskryptering (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="41"/>
        <source>Authentication Type</source>
        <translation>Autentiseringstyp</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Automatic</source>
        <translation>Automatisk</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Shared</source>
        <translation>Delad</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="43"/>
        <source>Encryption Strength</source>
        <translation>Krypteringsstyrka</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>64 bits</source>
        <translation>64 bitar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>128 bits</source>
        <translation>128 bitar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="45"/>
        <source>Security Encryption (WEP) Key</source>
        <translation>Krypteringsnyckel (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="46"/>
        <source>Passphase</source>
        <translation>Lösenfras</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="48"/>
        <source>Generate</source>
        <translation>Generera</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="49"/>
        <source>Key1</source>
        <translation>Nyckel 1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="51"/>
        <source>Key2</source>
        <translation>Nyckel 2</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="53"/>
        <source>Key3</source>
        <translation>Nyckel 3</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="55"/>
        <source>Key4</source>
        <translation>Nyckel 4</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="58"/>
        <source>Advanced Wireless Setting</source>
        <translation>Avancerade trådlösa inställningar</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="59"/>
        <source>For the advanced wireless configuration, click here</source>
        <translation>För avancerad trådlös konfiguration, klicka här</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="64"/>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="65"/>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="110"/>
        <source>SSID cannot be blank.</source>
        <translation>SSID får inte vara tomt.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="112"/>
        <source>(8-63 characters or 64 hex digits)</source>
        <translation>(8-63 tecken eller 64 hexadecimala siffror)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="116"/>
        <source>Please enter 10 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Ange 10 hexadecimala siffror (valfri kombination av 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="118"/>
        <source>Please enter 26 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Ange 26 hexadecimala siffror (valfri kombination av 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="44"/>
        <source>If you have a ORBANEX router installed in your network, this Wireless Setup Wizard 
offers aquick wireless extender setup for the %1. Make sure your router is 
cinnected on your network,then click </source>
        <translation>Om du har en ORBANEX-router i ditt nätverk erbjuder den här guiden för trådlös installation 
en snabb konfiguration av %1 som trådlös förstärkare. Kontrollera att routern är 
ansluten till nätverket och klicka sedan på </translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="47"/>
        <source> for quick setup.</source>
        <translation> för snabbinstallation.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="55"/>
        <source>to login to the web page of the %1</source>
        <translation>för att logga in på webbsidan för %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="179"/>
        <source>The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same setting to the %1 to make it a wireless extender for your router, or you can change the setting to create a separate wireless network.</source>
        <translation>Guiden för trådlös installation hittade en ORBANEX-router med inställningarna nedan. Du kan använda samma inställningar för %1 så att den blir en trådlös förstärkare för routern, eller ändra dem för att skapa ett separat trådlöst nätverk.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="184"/>
        <source>Wireless Network Name(SSID) : %1</source>
        <translation>Trådlöst nätverksnamn (SSID): %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="185"/>
        <source>Wireless Security Type : %1</source>
        <translation>Trådlös säkerhetstyp: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="186"/>
        <source>Passphrase : %1</source>
        <translation>Lösenfras: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="187"/>
        <source>Authentication Type : %1</source>
        <translation>Autentiseringstyp: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="188"/>
        <source>Encryption Strenghth : %1</source>
        <translation>Krypteringsstyrka: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="189"/>
        <source>Key : %1</source>
        <translation>Nyckel: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="208"/>
        <source>Invalid Entry</source>
        <translation>Ogiltig inmatning</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>No ORBANEX router found</source>
        <translation>Ingen ORBANEX-router hittades</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="260"/>
        <source>Please enter a passphrase (up to 32 characters) to generate the keys</source>
        <translation>Ange en lösenfras (högst 32 tecken) för att generera nycklarna.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting successful
</source>
        <translation>Den trådlösa inställningen lyckades
</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting fail</source>
        <translation>Den trådlösa inställningen misslyckades</translation>
    </message>
</context>
</TS>
