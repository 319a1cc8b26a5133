<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AddAdapterWindow</name>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="52"/>
        <source>Add an adapter</source>
        <translation>Lisää sovitin</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="55"/>
        <source>By its password</source>
        <translation>Salasanalla</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="57"/>
        <source>The MAC address and device password printed on the adapter&apos;s label:</source>
        <translation>Sovittimen tarrassa oleva MAC-osoite ja laitesalasana:</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="64"/>
        <source>MAC address</source>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="69"/>
        <source>Device password</source>
        <translation>Laitesalasana</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="70"/>
        <source>Join</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="75"/>
        <source>By its button</source>
        <translation>Painikkeella</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="77"/>
        <source>Click Pair, then press the pairing button on the new adapter within two minutes.</source>
        <translation>Napsauta Muodosta pari ja paina sitten uuden sovittimen parinmuodostuspainiketta kahden minuutin kuluessa.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="80"/>
        <source>Pair</source>
        <translation>Muodosta pari</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="101"/>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="104"/>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="158"/>
        <source>Type the MAC address as six hex pairs, e.g. 00:B0:52:12:34:56.</source>
        <translation>Kirjoita MAC-osoite kuutena heksaparina, esim. 00:B0:52:12:34:56.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="160"/>
        <source>The MAC address must be one adapter&apos;s, not a group address.</source>
        <translation>MAC-osoitteen on oltava yhden sovittimen osoite, ei ryhmäosoite.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="162"/>
        <source>The device password must have 8 to 64 printable ASCII characters.</source>
        <translation>Laitesalasanassa on oltava 8–64 tulostettavaa ASCII-merkkiä.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="180"/>
        <location filename="../adding/add_adapter_window.cpp" line="196"/>
        <location filename="../adding/add_adapter_window.cpp" line="219"/>
        <source>The backend did not answer.</source>
        <translation>Taustapalvelu ei vastannut.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="182"/>
        <source>%1 is on this network already; nothing was sent.</source>
        <translation>%1 on jo tässä verkossa; mitään ei lähetetty.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="226"/>
        <source>Joined the network: %1</source>
        <translation>Liittyi verkkoon: %1</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="227"/>
        <source>%1 joined the network.</source>
        <translation>%1 liittyi verkkoon.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="240"/>
        <source>Waiting for a new adapter: %1 s left</source>
        <translation>Odotetaan uutta sovitinta: %1 s jäljellä</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="241"/>
        <source>Waiting for %1: %2 s left</source>
        <translation>Odotetaan sovitinta %1: %2 s jäljellä</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="246"/>
        <source>The watch was ended by another client.</source>
        <translation>Toinen asiakas lopetti seurannan.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="247"/>
        <source>The backend has no watch any more (did it restart?).</source>
        <translation>Taustapalvelulla ei ole enää seurantaa (käynnistyikö se uudelleen?).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="249"/>
        <source>No adapter joined.</source>
        <translation>Yksikään sovitin ei liittynyt.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="250"/>
        <source>%1 did not appear: check the password and that the adapter is plugged in.</source>
        <translation>%1 ei ilmestynyt: tarkista salasana ja että sovitin on kytketty.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="260"/>
        <source>Cancelled: nothing more is watched for.</source>
        <translation>Peruttu: mitään ei enää odoteta.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="290"/>
        <source>Another join or pairing is running; try again in a moment.</source>
        <translation>Toinen liittäminen tai parinmuodostus on käynnissä; yritä hetken kuluttua uudelleen.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="291"/>
        <source>The local adapter did not answer.</source>
        <translation>Paikallinen sovitin ei vastannut.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="292"/>
        <source>The local adapter did not confirm the request.</source>
        <translation>Paikallinen sovitin ei vahvistanut pyyntöä.</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="293"/>
        <source>The local adapter refused the pairing request (status %1).</source>
        <translation>Paikallinen sovitin hylkäsi parinmuodostuspyynnön (tila %1).</translation>
    </message>
    <message>
        <location filename="../adding/add_adapter_window.cpp" line="295"/>
        <source>The backend refused it: the local adapter must have been found by a scan, and the MAC must not be the local adapter&apos;s.</source>
        <translation>Taustapalvelu hylkäsi pyynnön: haun on täytynyt löytää paikallinen sovitin, eikä MAC-osoite saa olla paikallisen sovittimen.</translation>
    </message>
</context>
<context>
    <name>DEVICEWIDGET</name>
    <message>
        <location filename="../widgets/device_widget.ui" line="6"/>
        <source>Modify device name</source>
        <translation>Nimeä laite uudelleen</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="7"/>
        <location filename="../widgets/device_widget.cpp" line="100"/>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device Name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="9"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.ui" line="10"/>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="44"/>
        <source>un-named</source>
        <translation>nimetön</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="97"/>
        <source>The device name entered is invalid.</source>
        <translation>Annettu laitteen nimi ei kelpaa.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="116"/>
        <source>Device name is changed successfully</source>
        <translation>Laitteen nimi on vaihdettu.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="118"/>
        <source>Device name setting failed</source>
        <translation>Laitteen nimen vaihtaminen epäonnistui.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="66"/>
        <source>A device name has 1 to 12 characters of Latin-1: letters, digits, spaces and signs, the Western European letters such as ä, é, ñ and ß included.</source>
        <translation>Laitteen nimessä on 1–12 Latin-1-merkkiä: kirjaimia, numeroita, välilyöntejä ja merkkejä, myös länsieurooppalaisia kirjaimia kuten ä, é, ñ ja ß.</translation>
    </message>
    <message>
        <location filename="../widgets/device_widget.cpp" line="70"/>
        <source>&quot;%1&quot; cannot be stored in the device.</source>
        <translation>Merkkiä ”%1” ei voi tallentaa laitteeseen.</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <location filename="../app/assets.cpp" line="131"/>
        <source>Lineview cannot use its data folder %1, where it keeps the device passwords, the language choice and the device list.</source>
        <translation>Lineview ei voi käyttää datakansiotaan %1, johon se tallentaa laitteiden salasanat, kielivalinnan ja laiteluettelon.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="116"/>
        <source>It cannot be created: %1.</source>
        <translation>Sitä ei voi luoda: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="119"/>
        <source>It is not a folder.</source>
        <translation>Se ei ole kansio.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="122"/>
        <source>It is a symbolic link, which could lead anywhere.</source>
        <translation>Se on symbolinen linkki, joka voisi osoittaa minne tahansa.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="125"/>
        <source>It belongs to another user.</source>
        <translation>Se kuuluu toiselle käyttäjälle.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="128"/>
        <source>It cannot be opened: %1.</source>
        <translation>Sitä ei voi avata: %1.</translation>
    </message>
    <message>
        <location filename="../app/assets.cpp" line="135"/>
        <source>Move it aside, or name a folder of your own in LINEVIEW_DATA_DIR. Lineview does not start without it.</source>
        <translation>Siirrä se pois tieltä tai nimeä oma kansio muuttujassa LINEVIEW_DATA_DIR. Lineview ei käynnisty ilman sitä.</translation>
    </message>
</context>
<context>
    <name>DesktopAlerts</name>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="26"/>
        <source>Powerline link dropped</source>
        <translation>Powerline-yhteys heikkeni</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="27"/>
        <source>%1: TX %2 Mbps, RX %3 Mbps now.</source>
        <translation>%1: nyt TX %2 Mbps, RX %3 Mbps.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>Powerline device gone</source>
        <translation>Powerline-laite katosi</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="30"/>
        <source>%1 no longer answers.</source>
        <translation>%1 ei enää vastaa.</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>New powerline device</source>
        <translation>Uusi powerline-laite</translation>
    </message>
    <message>
        <location filename="../monitor/desktop_alerts.cpp" line="32"/>
        <source>%1 joined the network. Press Refresh in Lineview to show it.</source>
        <translation>%1 liittyi verkkoon. Näytä se painamalla Lineview&apos;ssa Päivitä.</translation>
    </message>
</context>
<context>
    <name>DiagnosisChecks</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="37"/>
        <source>Plexard cannot be reached: %1</source>
        <translation>Plexardiin ei saada yhteyttä: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="38"/>
        <source>start Plexard (it lies beside plexctl and Lineview) or check the runtime directory it names</source>
        <translation>käynnistä Plexard (se on plexctl:n ja Lineview&apos;n vieressä) tai tarkista sen mainitsema ajonaikainen hakemisto</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="39"/>
        <source>run Plexard as root or give it CAP_NET_RAW</source>
        <translation>aja Plexard pääkäyttäjänä tai anna sille CAP_NET_RAW</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="40"/>
        <source>Plexard answers and can open raw sockets.</source>
        <translation>Plexard vastaa ja voi avata raakasoketteja.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="41"/>
        <source>searched: %1; wired with a carrier: %2.</source>
        <translation>haettu: %1; langallinen, kantoaalto päällä: %2.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="42"/>
        <source>only wireless interfaces are up (%1); powerline adapters are reached over a cable.</source>
        <translation>vain langattomat liitännät ovat käytössä (%1); powerline-sovittimet tavoitetaan kaapelilla.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="43"/>
        <source>connect this computer to a powerline adapter with an Ethernet cable</source>
        <translation>kytke tämä tietokone powerline-sovittimeen Ethernet-kaapelilla</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="44"/>
        <source>this host has no Ethernet interface.</source>
        <translation>tällä koneella ei ole Ethernet-liitäntää.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="45"/>
        <source>connect an Ethernet port (or a USB Ethernet adapter) to a powerline adapter with a cable</source>
        <translation>kytke Ethernet-portti (tai USB-Ethernet-sovitin) powerline-sovittimeen kaapelilla</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="46"/>
        <source>no wired interface is up with a carrier: %1.</source>
        <translation>yksikään langallinen liitäntä ei ole käytössä kantoaallon kanssa: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="47"/>
        <source>plug the Ethernet cable in at both ends and bring the interface up (%1)</source>
        <translation>kytke Ethernet-kaapeli molemmista päistä ja ota liitäntä käyttöön (%1)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="48"/>
        <source>needs the backend</source>
        <translation>vaatii taustapalvelun</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="49"/>
        <source>the scan failed.</source>
        <translation>haku epäonnistui.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="50"/>
        <source>the scan failed: %1.</source>
        <translation>haku epäonnistui: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="51"/>
        <source>refresh; if it fails again, restart Plexard</source>
        <translation>päivitä; jos se epäonnistuu uudelleen, käynnistä Plexard uudelleen</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="52"/>
        <source>no powerline adapter answered on any interface.</source>
        <translation>yksikään powerline-sovitin ei vastannut millään liitännällä.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="53"/>
        <source>check the cable between this computer and the adapter, that the adapter is in a wall socket and its power light is on, and that it is a HomePlug AV adapter; then refresh</source>
        <translation>tarkista tietokoneen ja sovittimen välinen kaapeli, että sovitin on seinäpistorasiassa ja sen virtavalo palaa ja että se on HomePlug AV -sovitin; päivitä sitten</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="54"/>
        <source>%1, model %2, firmware %3.</source>
        <translation>%1, malli %2, laiteohjelmisto %3.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="55"/>
        <source>%1, model %2, firmware %3, on %4.</source>
        <translation>%1, malli %2, laiteohjelmisto %3, liitännässä %4.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="56"/>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="57"/>
        <source>no powerline adapter answered on any interface (%1).</source>
        <translation>yksikään powerline-sovitin ei vastannut millään liitännällä (%1).</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="58"/>
        <source>local adapter %1 (%2, %3) on %4</source>
        <translation>paikallinen sovitin %1 (%2, %3) liitännässä %4</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="59"/>
        <source>%1: no adapter answered</source>
        <translation>%1: mikään sovitin ei vastannut</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="60"/>
        <source>needs a local adapter</source>
        <translation>vaatii paikallisen sovittimen</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="61"/>
        <source>the local adapter sees no other adapter: the others are unplugged, behind a filtered power strip, or on another network key.</source>
        <translation>paikallinen sovitin ei näe muita sovittimia: muut on irrotettu, ne ovat suodattavassa jatkojohdossa tai niillä on eri verkkoavain.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="62"/>
        <source>plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>kytke muut seinäpistorasioihin (ei suodattavaan jatkojohtoon); eri verkkoavaimella oleva tuodaan verkkoon toiminnolla &quot;Lisää sovitin&quot; Lineview&apos;ssä, plexctl join tai plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="63"/>
        <source>%1 in the network.</source>
        <translation>%1 verkossa.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="64"/>
        <source>none seen before.</source>
        <translation>yhtään ei ole nähty aiemmin.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="65"/>
        <source>every adapter seen before answered.</source>
        <translation>jokainen aiemmin nähty sovitin vastasi.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="66"/>
        <source>missing now: %1.</source>
        <translation>puuttuu nyt: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="67"/>
        <source>check that it is plugged in and powered; if it was reset or moved to another network key, plug the others into wall sockets (not a filtered power strip); one on another network key is brought in with &quot;Add an adapter&quot; in Lineview, plexctl join or plexctl pair</source>
        <translation>tarkista, että se on kytketty ja saa virtaa; jos se on nollattu tai siirretty toiseen verkkoavaimeen: kytke muut seinäpistorasioihin (ei suodattavaan jatkojohtoon); eri verkkoavaimella oleva tuodaan verkkoon toiminnolla &quot;Lisää sovitin&quot; Lineview&apos;ssä, plexctl join tai plexctl pair</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="68"/>
        <source>the network uses the factory default key: any adapter plugged into the same mains joins it and can see the traffic.</source>
        <translation>verkko käyttää tehtaan oletusavainta: jokainen samaan sähköverkkoon kytketty sovitin liittyy siihen ja näkee liikenteen.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="69"/>
        <source>set a network password of your own with the security wizard in Lineview or plexctl set-key</source>
        <translation>aseta oma verkkosalasana suojausohjatulla toiminnolla Lineview&apos;ssä tai komennolla plexctl set-key</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="70"/>
        <source>the network uses a key of its own.</source>
        <translation>verkko käyttää omaa avaintaan.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="71"/>
        <source>no history (plexctl monitor on keeps one)</source>
        <translation>ei historiaa (plexctl monitor on pitää sitä)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="72"/>
        <source>every link is near its own median.</source>
        <translation>jokainen yhteys on lähellä omaa mediaaniaan.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="73"/>
        <source>far below its median: %1.</source>
        <translation>selvästi alle mediaaninsa: %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="74"/>
        <source>%1 %2 Mbit/s, median %3</source>
        <translation>%1 %2 Mbit/s, mediaani %3</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="75"/>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="76"/>
        <source>%1 (bridge)</source>
        <translation>%1 (silta)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="77"/>
        <source>%1 (bond)</source>
        <translation>%1 (bond)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="78"/>
        <source>%1 (port of %2)</source>
        <translation>%1 (%2:n portti)</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="79"/>
        <source>%1 up</source>
        <translation>%1 ylhäällä</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="80"/>
        <source>%1 no carrier</source>
        <translation>%1 ei kantoaaltoa</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="81"/>
        <source>%1 down</source>
        <translation>%1 alhaalla</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="82"/>
        <source>plug that adapter straight into a wall socket, away from chargers and power strips, and compare with plexctl history</source>
        <translation>kytke se sovitin suoraan seinäpistorasiaan, kauas latureista ja jatkojohdoista, ja vertaa komennolla plexctl history</translation>
    </message>
</context>
<context>
    <name>DiagnosisWindow</name>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="109"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="311"/>
        <source>What can I do?</source>
        <translation>Mitä voin tehdä?</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="119"/>
        <location filename="../diagnosis/diagnosis_window.cpp" line="289"/>
        <source>Write a support report...</source>
        <translation>Kirjoita tukiraportti...</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="121"/>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="195"/>
        <source>Backend</source>
        <translation>Palvelu</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="196"/>
        <source>Host interfaces</source>
        <translation>Tietokoneen liitännät</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="197"/>
        <source>Local adapter</source>
        <translation>Paikallinen sovitin</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="198"/>
        <source>Remote adapters</source>
        <translation>Etäsovittimet</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="199"/>
        <source>Known adapters</source>
        <translation>Tunnetut sovittimet</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="200"/>
        <source>Network key</source>
        <translation>Verkkoavain</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="201"/>
        <source>Link rates</source>
        <translation>Yhteysnopeudet</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="218"/>
        <source>Needs attention</source>
        <translation>Vaatii huomiota</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="219"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="220"/>
        <source>Not checked</source>
        <translation>Ei tarkistettu</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="232"/>
        <source>Next step: %1</source>
        <translation>Seuraava vaihe: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="238"/>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="244"/>
        <source>Open the security wizard</source>
        <translation>Avaa suojausohjattu toiminto</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="295"/>
        <source>The support report was written to %1.</source>
        <translation>Tukiraportti kirjoitettiin tiedostoon %1.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="297"/>
        <source>The support report could not be written: %1</source>
        <translation>Tukiraporttia ei voitu kirjoittaa: %1</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="303"/>
        <source>No powerline adapter was found.</source>
        <translation>Yhtään powerline-sovitinta ei löytynyt.</translation>
    </message>
    <message>
        <location filename="../diagnosis/diagnosis_window.cpp" line="305"/>
        <source>%1 adapters found, fewer than the %2 of the last refresh.</source>
        <translation>%1 sovitinta löytyi, vähemmän kuin edellisen päivityksen %2.</translation>
    </message>
</context>
<context>
    <name>LinkHistoryWindow</name>
    <message>
        <location filename="../history/link_history_window.cpp" line="62"/>
        <source>Link history - %1</source>
        <translation>Yhteyden historia - %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.h" line="44"/>
        <source>Link history</source>
        <translation>Yhteyden historia</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last hour</source>
        <translation>Viimeinen tunti</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last day</source>
        <translation>Viimeinen vuorokausi</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last week</source>
        <translation>Viimeinen viikko</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="67"/>
        <source>Last year</source>
        <translation>Viimeinen vuosi</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="68"/>
        <source>Export CSV...</source>
        <translation>Vie CSV-tiedostoon...</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="83"/>
        <source>Turn monitoring on</source>
        <translation>Ota valvonta käyttöön</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>This device</source>
        <translation>Tämä laite</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="100"/>
        <source>All devices</source>
        <translation>Kaikki laitteet</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <location filename="../history/link_history_window.cpp" line="181"/>
        <source>Time</source>
        <translation>Aika</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Event</source>
        <translation>Tapahtuma</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="103"/>
        <source>Device</source>
        <translation>Laite</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="108"/>
        <source>Events</source>
        <translation>Tapahtumat</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="123"/>
        <source>Export the shown span</source>
        <translation>Vie näytetty aikaväli</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="124"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="165"/>
        <source>No history of this link yet. Plexard keeps one while monitoring is on.</source>
        <translation>Tällä yhteydellä ei ole vielä historiaa. Plexard kirjaa sitä, kun valvonta on käytössä.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="184"/>
        <source>Rate (Mbps)</source>
        <translation>Nopeus (Mbps)</translation>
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
        <translation>TX min-maks</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="216"/>
        <source>RX min-max</source>
        <translation>RX min-maks</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="238"/>
        <source>Drops and absences</source>
        <translation>Heikkenemiset ja katkokset</translation>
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
        <translation>Tiedostoa %1 ei voi kirjoittaa: %2</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="330"/>
        <source>Monitoring is on. The first samples appear within a minute.</source>
        <translation>Valvonta on käytössä. Ensimmäiset mittaukset näkyvät minuutin kuluessa.</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="333"/>
        <source>Monitoring could not be turned on: %1</source>
        <translation>Valvontaa ei voitu ottaa käyttöön: %1</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="284"/>
        <source>Link dropped</source>
        <translation>Yhteys heikkeni</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="286"/>
        <source>Link recovered</source>
        <translation>Yhteys palautui</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="288"/>
        <source>Device gone</source>
        <translation>Laite katosi</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="290"/>
        <source>Device back</source>
        <translation>Laite palasi</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="292"/>
        <source>New device</source>
        <translation>Uusi laite</translation>
    </message>
    <message>
        <location filename="../history/link_history_window.cpp" line="294"/>
        <source>Default network key</source>
        <translation>Verkon oletusavain</translation>
    </message>
</context>
<context>
    <name>LinkTray</name>
    <message>
        <location filename="../monitor/link_tray.cpp" line="38"/>
        <source>Lineview: reading the network</source>
        <translation>Lineview: luetaan verkkoa</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="41"/>
        <source>Lineview: worst link %1, no longer answers</source>
        <translation>Lineview: heikoin yhteys %1, ei enää vastaa</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="52"/>
        <source>Lineview: no powerline link</source>
        <translation>Lineview: ei powerline-yhteyttä</translation>
    </message>
    <message>
        <location filename="../monitor/link_tray.cpp" line="53"/>
        <source>Lineview: worst link %1, TX %2 Mbps, RX %3 Mbps</source>
        <translation>Lineview: heikoin yhteys %1, TX %2 Mbps, RX %3 Mbps</translation>
    </message>
</context>
<context>
    <name>LiveMap</name>
    <message>
        <location filename="../map/live_map.cpp" line="59"/>
        <source>A new device has joined the network. Press Refresh to show it.</source>
        <translation>Verkkoon on liittynyt uusi laite. Näytä se painamalla Päivitä.</translation>
    </message>
    <message>
        <location filename="../map/live_map.cpp" line="62"/>
        <source>This device no longer answers. Its last rates are shown.</source>
        <translation>Tämä laite ei enää vastaa. Sen viimeisimmät nopeudet näytetään.</translation>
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
        <translation>Päivitä</translation>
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
        <translation>Tiedot</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="30"/>
        <location filename="../map/main_widget_language.cpp" line="70"/>
        <source>Check for Upgrade</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <location filename="../map/main_widget.ui" line="31"/>
        <location filename="../map/main_widget_language.cpp" line="68"/>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="39"/>
        <location filename="../map/device_actions.cpp" line="54"/>
        <source>Security</source>
        <translation>Suojaus</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="41"/>
        <location filename="../map/device_actions.cpp" line="56"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (palvelunlaatu)</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="52"/>
        <source>Device Name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED off</source>
        <translation>Sammuta LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="53"/>
        <source>Turn LED on</source>
        <translation>Sytytä LED</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="61"/>
        <source>Wireless Configuration</source>
        <translation>Langattomat asetukset</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="62"/>
        <source>Factory Reset</source>
        <translation>Tehdasasetukset</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="20"/>
        <source>Auto</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="21"/>
        <source>English</source>
        <translation>Englanti</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="22"/>
        <source>German</source>
        <translation>Saksa</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="23"/>
        <source>Spanish</source>
        <translation>Espanja</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="24"/>
        <source>French</source>
        <translation>Ranska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="25"/>
        <source>Italian</source>
        <translation>Italia</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="26"/>
        <source>Swedish</source>
        <translation>Ruotsi</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="27"/>
        <source>Danish</source>
        <translation>Tanska</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="28"/>
        <source>Dutch</source>
        <translation>Hollanti</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="29"/>
        <source>Greek</source>
        <translation>Kreikka</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="30"/>
        <source>Norwegian</source>
        <translation>Norja</translation>
    </message>
    <message>
        <location filename="../app/language.cpp" line="31"/>
        <source>Finnish</source>
        <translation>Suomi</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="102"/>
        <source>Plexard could not be started from %1.</source>
        <translation>Plexardia ei voitu käynnistää kohteesta %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="114"/>
        <source>Lineview cannot reach its backend service Plexard, so it cannot show your powerline network.</source>
        <translation>Lineview ei saa yhteyttä taustapalveluunsa Plexardiin, joten se ei voi näyttää powerline-verkkoasi.</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="119"/>
        <source>Retry</source>
        <translation>Yritä uudelleen</translation>
    </message>
    <message>
        <location filename="../map/main_widget.cpp" line="120"/>
        <source>Quit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="44"/>
        <source>Scanning the powerline devices, please wait...</source>
        <translation>Haetaan powerline-laitteita, odota...</translation>
    </message>
    <message>
        <location filename="../map/main_widget_refresh.cpp" line="101"/>
        <source>The last scan failed: %1.</source>
        <translation>Viimeisin haku epäonnistui: %1.</translation>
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
        <translation>Yhteys katkeaa hetkeksi, jos jatkat tällä asetuksella.

 Jatka valitsemalla OK.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="117"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
 Click OK to proceed</source>
        <translation>Yhteys katkeaa hetkeksi, jos jatkat tällä asetuksella.
 Jatka valitsemalla OK.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="139"/>
        <source>LED Setting has failed.</source>
        <translation>LED-asetuksen muuttaminen epäonnistui.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned on.</source>
        <translation>LED on sytytetty.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="140"/>
        <source>LED has been turned off.</source>
        <translation>LED on sammutettu.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="148"/>
        <source>The configuration of device(%1) will be restored to the default setting and the existing Powerline connection to this local device will be dropped. Click OK to proceed</source>
        <translation>Laitteen (%1) asetukset palautetaan oletusarvoihin, ja nykyinen powerline-yhteys tähän paikalliseen laitteeseen katkeaa. Jatka valitsemalla OK.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Device is reset to the factory default</source>
        <translation>Laitteen tehdasasetukset on palautettu.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="163"/>
        <source>Factory reset has failed</source>
        <translation>Tehdasasetusten palauttaminen epäonnistui.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_flows.cpp" line="209"/>
        <source>The device list was written to %1</source>
        <translation>Laiteluettelo tallennettiin tiedostoon %1.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="29"/>
        <source>ERROR: Could not connect to the ORBANEX server.</source>
        <translation>VIRHE: Yhteyttä ORBANEX-palvelimeen ei saatu.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="44"/>
        <source>A new version of the ORBANEX software is available.</source>
        <translation>ORBANEX-ohjelmistosta on saatavilla uusi versio.</translation>
    </message>
    <message>
        <location filename="../map/main_widget_update.cpp" line="48"/>
        <source>Your software is up-to-date.</source>
        <translation>Ohjelmistosi on ajan tasalla.</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="215"/>
        <source>%1Model: %2%3</source>
        <translation>%1Malli: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="216"/>
        <source>%1MAC Address: %2%3</source>
        <translation>%1MAC-osoite: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="217"/>
        <source>%1LED Status: %2%3</source>
        <translation>%1LEDin tila: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="219"/>
        <source>%1Firmware Version: %2 &lt;br&gt;</source>
        <translation>%1Laiteohjelmiston versio: %2 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="221"/>
        <source>%1Firmware Version: ORBANEX %2 %3 &lt;br&gt;</source>
        <translation>%1Laiteohjelmiston versio: ORBANEX %2 %3 &lt;br&gt;</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="223"/>
        <source>%1(  %2  )</source>
        <translation>%1(  %2  )</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="229"/>
        <source>%1IP Address: %2%3</source>
        <translation>%1IP-osoite: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="230"/>
        <source>%1SSID: %2%3</source>
        <translation>%1SSID: %2%3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="231"/>
        <source>%1Wireless Security Type: %2</source>
        <translation>%1Langattoman verkon suojaustyyppi: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="234"/>
        <source>%1IP Address: %2</source>
        <translation>%1IP-osoite: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="236"/>
        <source>%1USB: %2</source>
        <translation>%1USB: %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="246"/>
        <source>%1 un-named %2</source>
        <translation>%1 nimetön %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="247"/>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="267"/>
        <source>%1Click the device to config the device %2</source>
        <translation>%1Määritä laite napsauttamalla sitä %2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="277"/>
        <source>%1Your network is using the default key%2</source>
        <translation>%1Verkkosi käyttää oletusavainta%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="278"/>
        <source>%1Your network is secured with the private key%2</source>
        <translation>%1Verkkosi on suojattu yksityisellä avaimella%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="281"/>
        <source>%1Move the cursor on a device icon to see detailed device information%2</source>
        <translation>%1Näet laitteen tarkat tiedot viemällä osoittimen sen kuvakkeen päälle%2</translation>
    </message>
    <message>
        <location filename="../map/map_logic.cpp" line="282"/>
        <source>%1no device in the network%2</source>
        <translation>%1Verkossa ei ole laitteita%2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="71"/>
        <source>ORBANEX %1 %2</source>
        <translation>ORBANEX %1 %2</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="90"/>
        <source>The device list can be written when the scan has finished.</source>
        <translation>Laiteluettelon voi tallentaa, kun haku on valmis.</translation>
    </message>
    <message>
        <location filename="../app/device_list.cpp" line="97"/>
        <source>The device list could not be written to %1: %2</source>
        <translation>Laiteluetteloa ei voitu tallentaa tiedostoon %1: %2</translation>
    </message>
    <message>
        <location filename="../map/device_actions.cpp" line="44"/>
        <source>Add an adapter</source>
        <translation>Lisää sovitin</translation>
    </message>
</context>
<context>
    <name>PWDWidget</name>
    <message>
        <location filename="../security/pwd_widget.ui" line="6"/>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Password</source>
        <translation>Laitteen salasana</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="9"/>
        <source>Please enter a Password.</source>
        <translation>Anna salasana.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="11"/>
        <source>The Device Password typically appear as a number and letter code, in group of four, separated by dashes.</source>
        <translation>Laitteen salasana on yleensä kirjaimia ja numeroita neljän merkin ryhmissä väliviivoin erotettuina.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="12"/>
        <source>[for example: KDRA-MWPE-TZLO-BFSU]. It is printed on the back of each device under PWD.</source>
        <translation>[esimerkiksi: KDRA-MWPE-TZLO-BFSU]. Se on painettu jokaisen laitteen taakse kohtaan PWD.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.ui" line="16"/>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="93"/>
        <source>&lt; Double click here to enter the Password &gt;</source>
        <translation>&lt; Kaksoisnapsauta ja anna salasana &gt;</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>Device Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="107"/>
        <source>MAC Address</source>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="124"/>
        <source>un-named</source>
        <translation>nimetön</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="178"/>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <location filename="../security/pwd_widget.cpp" line="284"/>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="179"/>
        <source>The Device Password is incorrect. Please retype the Device Password.</source>
        <translation>Laitteen salasana on väärä. Anna laitteen salasana uudelleen.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="281"/>
        <source>Encryption Key was changed successfully.</source>
        <translation>Salausavain vaihdettiin onnistuneesti.</translation>
    </message>
    <message>
        <location filename="../security/pwd_widget.cpp" line="285"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Salausavaimen vaihtaminen epäonnistui yhdessä tai useammassa laitteessa virheellisen salasanan vuoksi.</translation>
    </message>
</context>
<context>
    <name>QoSWidget</name>
    <message>
        <location filename="../qos/qos_widget.ui" line="7"/>
        <source>QoS(Quality of Service)</source>
        <translation>QoS (palvelunlaatu)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="8"/>
        <source>QoS (Quality of Service)</source>
        <translation>QoS (palvelunlaatu)</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="10"/>
        <source>Setting 1: by the destination MAC address</source>
        <translation>Asetus 1: kohteen MAC-osoitteen mukaan</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="11"/>
        <source>Setting 2: by the TCP/UDP Port number</source>
        <translation>Asetus 2: TCP/UDP-porttinumeron mukaan</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="14"/>
        <source>Setting 3: by the 802.1Q VLAN tag or TOS (Type of service) field in the IPv4 header</source>
        <translation>Asetus 3: 802.1Q VLAN -tunnisteen tai IPv4-otsikon TOS-kentän (Type of Service) mukaan</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="15"/>
        <source>VLAN Tag</source>
        <translation>VLAN-tunniste</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="16"/>
        <source>TOS Field</source>
        <translation>TOS-kenttä</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="18"/>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.ui" line="19"/>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="32"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Low</source>
        <translation>Matala</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="33"/>
        <location filename="../qos/qos_logic.cpp" line="45"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="34"/>
        <location filename="../qos/qos_logic.cpp" line="43"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>High</source>
        <translation>Korkea</translation>
    </message>
    <message>
        <location filename="../qos/qos_logic.cpp" line="35"/>
        <location filename="../qos/qos_logic.cpp" line="41"/>
        <location filename="../qos/qos_logic.cpp" line="50"/>
        <source>Highest</source>
        <translation>Korkein</translation>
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
        <translation>Vaihe</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="36"/>
        <source>QoS Setup</source>
        <translation>QoS-asetukset</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>%1 2  %2</source>
        <translation>%1 2  %2</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="37"/>
        <source>Apply Changes</source>
        <translation>Ota muutokset käyttöön</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="41"/>
        <source>Destination Mac Address</source>
        <translation>Kohteen MAC-osoite</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="42"/>
        <source>Destination Port Number</source>
        <translation>Kohteen porttinumero</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="76"/>
        <source>Priority</source>
        <translation>Prioriteetti</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter MAC Address&gt;</source>
        <translation>&lt;Anna MAC-osoite&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="95"/>
        <source>&lt;Enter Port Number&gt;</source>
        <translation>&lt;Anna porttinumero&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="109"/>
        <location filename="../qos/qos_widget.cpp" line="156"/>
        <source>&lt;Select Priority&gt;</source>
        <translation>&lt;Valitse prioriteetti&gt;</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="219"/>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting successful</source>
        <translation>QoS-asetus onnistui</translation>
    </message>
    <message>
        <location filename="../qos/qos_widget.cpp" line="220"/>
        <source>QoS setting failed</source>
        <translation>QoS-asetus epäonnistui</translation>
    </message>
</context>
<context>
    <name>SCANWIDGET</name>
    <message>
        <location filename="../widgets/scan_widget.ui" line="6"/>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <location filename="../widgets/scan_widget.ui" line="7"/>
        <source>Please wait...</source>
        <translation>Odota...</translation>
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
        <translation>Suojaus</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="11"/>
        <source>Step 1 Select Devices</source>
        <translation>Vaihe 1: Valitse laitteet</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="12"/>
        <source>Refresh</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="16"/>
        <source>Step 2 Select an Encryption Key</source>
        <translation>Vaihe 2: Valitse salausavain</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="17"/>
        <source>Creat a new Encryption Key</source>
        <translation>Luo uusi avain</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="19"/>
        <source>Use default Encryption Key</source>
        <translation>Käytä oletusavainta</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="22"/>
        <source>Step 3 Apply Changes</source>
        <translation>Vaihe 3: Ota muutokset käyttöön</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="23"/>
        <source>Add Security to selected Devices</source>
        <translation>Suojaa valitut laitteet</translation>
    </message>
    <message>
        <location filename="../security/security_widget.ui" line="25"/>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="139"/>
        <source>%1Password is not require for local device (%2, %3 )%4</source>
        <translation>%1Paikallinen laite (%2, %3) ei tarvitse salasanaa%4</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="278"/>
        <source>Invalid Entry</source>
        <translation>Virheellinen arvo</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="279"/>
        <source>The Encryption Key Entered is Invalid.
Please Enter Encryption Key between 8 and 64 characters</source>
        <translation>Annettu salausavain ei kelpaa.
Anna 8–64 merkin pituinen salausavain.</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="136"/>
        <location filename="../security/security_widget.cpp" line="297"/>
        <location filename="../security/security_widget.cpp" line="354"/>
        <location filename="../security/security_widget.cpp" line="435"/>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="297"/>
        <source>There are no devices selected.</source>
        <translation>Yhtään laitetta ei ole valittu.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="303"/>
        <source>Connectivity will be temporarily lost if you continue with this setting
Click OK to proceed
</source>
        <translation>Yhteys katkeaa hetkeksi, jos jatkat tällä asetuksella.
Jatka valitsemalla OK.
</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="305"/>
        <source>The following device(s):
</source>
        <translation>Seuraavat laitteet:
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
        <translation>Salausavain vaihdettiin onnistuneesti.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="356"/>
        <location filename="../security/security_widget.cpp" line="437"/>
        <source>Changing Encryption Key failed in one or more device(s) due to invalid password.</source>
        <translation>Salausavaimen vaihtaminen epäonnistui yhdessä tai useammassa laitteessa virheellisen salasanan vuoksi.</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="229"/>
        <source>Did not take the key (device password?)</source>
        <translation>Ei ottanut avainta (laitteen salasana?)</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="230"/>
        <source>Not moved (no answer)</source>
        <translation>Ei siirtynyt (ei vastausta)</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="104"/>
        <source>These adapters did not take the new key:
%1
Retype their device passwords and try again, leave them on the old key, or bring the adapters that moved back to the current key?</source>
        <translation>Nämä sovittimet eivät ottaneet uutta avainta:
%1
Kirjoitetaanko niiden laitesalasanat uudelleen ja yritetään uudelleen, jätetäänkö ne vanhaan avaimeen vai palautetaanko jo siirtyneet sovittimet nykyiseen avaimeen?</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="111"/>
        <source>Retype</source>
        <translation>Kirjoita uudelleen</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="113"/>
        <source>Leave them behind</source>
        <translation>Jätä ne</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="114"/>
        <source>Bring back</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <location filename="../security/key_steps.cpp" line="137"/>
        <source>These adapters could not be brought back to the current key:
%1</source>
        <translation>Näitä sovittimia ei saatu palautettua nykyiseen avaimeen:
%1</translation>
    </message>
</context>
<context>
    <name>WIRELESSQUERYWIDGET</name>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="6"/>
        <source>Wireless Setting</source>
        <translation>Langaton asetus</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="9"/>
        <source>Don&apos;t show this message again!</source>
        <translation>Älä näytä tätä viestiä uudelleen</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="10"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.ui" line="11"/>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_query_widget.cpp" line="27"/>
        <source>The wizard found an unconfigured %1
(%2 %3). Do you want to
configure the wireless settings for this device?</source>
        <translation>Ohjattu toiminto löysi määrittämättömän laitteen %1
(%2 %3). Haluatko määrittää
tämän laitteen langattomat asetukset?</translation>
    </message>
</context>
<context>
    <name>securityWidget</name>
    <message>
        <location filename="../security/security_widget.cpp" line="77"/>
        <source>Device Name</source>
        <translation>Laitteen nimi</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="78"/>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="79"/>
        <source>MAC Address</source>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="80"/>
        <source>Device Password</source>
        <translation>Laitteen salasana</translation>
    </message>
    <message>
        <location filename="../security/security_widget.cpp" line="148"/>
        <location filename="../security/security_widget.cpp" line="311"/>
        <location filename="../security/security_widget.cpp" line="396"/>
        <source>un-named</source>
        <translation>nimetön</translation>
    </message>
</context>
<context>
    <name>wirelessWidget</name>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="6"/>
        <source>Wireless Configuration</source>
        <translation>Langattomat asetukset</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="15"/>
        <location filename="../wireless/wireless_widget.cpp" line="41"/>
        <source>Search my ORBANEX Router</source>
        <translation>Etsi ORBANEX-reititin</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="23"/>
        <source>Copy the Router Setting</source>
        <translation>Kopioi reitittimen asetukset</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="32"/>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>Wireless Setting</source>
        <translation>Langaton asetus</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="33"/>
        <source>Wireless Network Name(SSID) :</source>
        <translation>Langattoman verkon nimi (SSID):</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="35"/>
        <source>Wireless Security Type :</source>
        <translation>Langattoman verkon suojaustyyppi:</translation>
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
        <translation>Ei mitään</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="37"/>
        <source>Passphrase</source>
        <translation>Salalause</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="40"/>
        <source>Security Encryption (WEP)</source>
        <translation>Suojauksen salaus (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="41"/>
        <source>Authentication Type</source>
        <translation>Todennustapa</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Automatic</source>
        <translation>Automaattinen</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="42"/>
        <source>Shared</source>
        <translation>Jaettu</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="43"/>
        <source>Encryption Strength</source>
        <translation>Salauksen vahvuus</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>64 bits</source>
        <translation>64 bittiä</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="44"/>
        <source>128 bits</source>
        <translation>128 bittiä</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="45"/>
        <source>Security Encryption (WEP) Key</source>
        <translation>Salausavain (WEP)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="46"/>
        <source>Passphase</source>
        <translation>Salalause</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="48"/>
        <source>Generate</source>
        <translation>Luo</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="49"/>
        <source>Key1</source>
        <translation>Avain 1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="51"/>
        <source>Key2</source>
        <translation>Avain 2</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="53"/>
        <source>Key3</source>
        <translation>Avain 3</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="55"/>
        <source>Key4</source>
        <translation>Avain 4</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="58"/>
        <source>Advanced Wireless Setting</source>
        <translation>Langattoman verkon lisäasetukset</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="59"/>
        <source>For the advanced wireless configuration, click here</source>
        <translation>Langattoman verkon lisäasetukset saat napsauttamalla tästä</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="64"/>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.ui" line="65"/>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="110"/>
        <source>SSID cannot be blank.</source>
        <translation>SSID ei voi olla tyhjä.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="112"/>
        <source>(8-63 characters or 64 hex digits)</source>
        <translation>(8-63 merkkiä tai 64 heksadesimaalinumeroa)</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="116"/>
        <source>Please enter 10 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Anna 10 heksadesimaalinumeroa (mikä tahansa yhdistelmä merkeistä 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_logic.cpp" line="118"/>
        <source>Please enter 26 hexadecimal digits (any combination of 0-9, A-F).</source>
        <translation>Anna 26 heksadesimaalinumeroa (mikä tahansa yhdistelmä merkeistä 0-9, A-F).</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="44"/>
        <source>If you have a ORBANEX router installed in your network, this Wireless Setup Wizard 
offers aquick wireless extender setup for the %1. Make sure your router is 
cinnected on your network,then click </source>
        <translation>Jos verkossasi on ORBANEX-reititin, tämä langattoman verkon ohjattu toiminto 
määrittää laitteen %1 nopeasti langattomaksi toistimeksi. Varmista, että reititin on 
yhdistetty verkkoon, ja valitse sitten </translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="47"/>
        <source> for quick setup.</source>
        <translation> pika-asennusta varten.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="55"/>
        <source>to login to the web page of the %1</source>
        <translation>ja kirjaudu laitteen %1 verkkosivulle</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="179"/>
        <source>The Wireless Setup Wizard found a ORBANEX router with the below settings. You can apply the same setting to the %1 to make it a wireless extender for your router, or you can change the setting to create a separate wireless network.</source>
        <translation>Langattoman verkon ohjattu toiminto löysi ORBANEX-reitittimen, jolla on alla olevat asetukset. Voit ottaa samat asetukset käyttöön laitteessa %1, jolloin siitä tulee reitittimesi langaton toistin, tai muuttaa niitä ja luoda erillisen langattoman verkon.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="184"/>
        <source>Wireless Network Name(SSID) : %1</source>
        <translation>Langattoman verkon nimi (SSID): %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="185"/>
        <source>Wireless Security Type : %1</source>
        <translation>Langattoman verkon suojaustyyppi: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="186"/>
        <source>Passphrase : %1</source>
        <translation>Salalause: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="187"/>
        <source>Authentication Type : %1</source>
        <translation>Todennustapa: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="188"/>
        <source>Encryption Strenghth : %1</source>
        <translation>Salauksen vahvuus: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="189"/>
        <source>Key : %1</source>
        <translation>Avain: %1</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="208"/>
        <source>Invalid Entry</source>
        <translation>Virheellinen arvo</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="237"/>
        <source>No ORBANEX router found</source>
        <translation>ORBANEX-reititintä ei löytynyt</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="260"/>
        <source>Please enter a passphrase (up to 32 characters) to generate the keys</source>
        <translation>Anna salalause (enintään 32 merkkiä), jotta avaimet voidaan luoda.</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Information</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting successful
</source>
        <translation>Langaton asetus onnistui
</translation>
    </message>
    <message>
        <location filename="../wireless/wireless_widget.cpp" line="320"/>
        <source>Wireless setting fail</source>
        <translation>Langaton asetus epäonnistui</translation>
    </message>
</context>
</TS>
