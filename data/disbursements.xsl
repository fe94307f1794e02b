<?xml version="1.0" encoding="UTF-8"?>
<!--
  Disbursement worksheet of a closing file: every payee named on the statement's lines with the
  lines and amounts paid to it, and a grand total. The parameter "output" selects the HTML
  worksheet (default), "text" (tab-separated), "csv", "quickbooks" (IIF) or "quicken" (QIF).

  Payees are grouped by their exact text and listed in the order of their upper-cased text, then
  of their exact text, so that "abc" and "ABC" stand next to each other on every processor.
  Totals are rounded to the cent before they are shown, so the rows add up to the grand total;
  a total of zero or below is shown with its sign.
-->
<xsl:stylesheet version="1.0"
                xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:msxsl="urn:schemas-microsoft-com:xslt"
                exclude-result-prefixes="msxsl">

  <!-- HTML 4.0 is the html method's own version; not named here, because the Excel export
       switches the method to xml and would then declare an XML version "4.0". -->
  <xsl:output method="html" indent="no"/>

  <xsl:param name="payee.unspecified" select="'UNSPECIFIED'"/>
  <xsl:param name="payee.skip.unspecified" select="1"/>
  <xsl:param name="payee.show.details" select="1"/>
  <xsl:param name="payee.ommmit.lines" select="',1601,1602,1603,1604'"/>
  <xsl:param name="qb.account" select="'Rozuzoro'"/>
  <xsl:param name="output" select="'html'"/>
  <xsl:param name="tab" select="'&#9;'"/>
  <xsl:param name="line.feed" select="'&#10;'"/>
  <xsl:param name="nbspace" select="'&#160;'"/>
  <xsl:param name="dbquote" select="'&quot;'"/>

  <xsl:variable name="today" select="/hud/@today"/>
  <xsl:variable name="lower" select="'abcdefghijklmnopqrstuvwxyz'"/>
  <xsl:variable name="upper" select="'ABCDEFGHIJKLMNOPQRSTUVWXYZ'"/>

  <xsl:key name="by-payee" match="/hud/*/*[@payee]" use="@payee"/>

  <!-- The payee list: one payee per group, its payments in the order of the lines. -->
  <xsl:variable name="payees.tree">
    <xsl:for-each select="/hud/*/*[@payee][generate-id() = generate-id(key('by-payee', @payee)[1])]">
      <xsl:sort select="translate(@payee, $lower, $upper)" data-type="text" order="ascending"/>
      <xsl:sort select="@payee" data-type="text" order="ascending"/>
      <xsl:if test="not(@payee = '' and number($payee.skip.unspecified) != 0)">
        <payee name="{@payee}">
          <xsl:for-each select="key('by-payee', @payee)">
            <xsl:variable name="line" select="substring(name(), 5)"/>
            <xsl:if test="not(contains(concat($payee.ommmit.lines, ','), concat(',', $line, ',')))">
              <xsl:variable name="text">
                <xsl:choose>
                  <xsl:when test="@amount"><xsl:value-of select="@amount"/></xsl:when>
                  <xsl:when test="@buyer-amount"><xsl:value-of select="@buyer-amount"/></xsl:when>
                  <xsl:otherwise><xsl:value-of select="@commission-amount"/></xsl:otherwise>
                </xsl:choose>
              </xsl:variable>
              <xsl:variable name="value" select="number(translate(normalize-space($text), '$,', ''))"/>
              <xsl:variable name="amount">
                <xsl:choose>
                  <xsl:when test="$value = $value and $value != 0"><xsl:value-of select="$value"/></xsl:when>
                  <xsl:otherwise>0</xsl:otherwise>
                </xsl:choose>
              </xsl:variable>
              <xsl:if test="not(string(@description) = '' and number($amount) = 0)">
                <payment line="{$line}" description="{@description}" amount="{$amount}"/>
              </xsl:if>
            </xsl:if>
          </xsl:for-each>
        </payee>
      </xsl:if>
    </xsl:for-each>
  </xsl:variable>

  <xsl:template match="/">
    <xsl:if test="not(function-available('msxsl:node-set'))">
      <xsl:message terminate="yes">Node-Set function not supported</xsl:message>
    </xsl:if>
    <xsl:variable name="payees" select="msxsl:node-set($payees.tree)/payee"/>
    <xsl:choose>
      <xsl:when test="$output = 'text'">
        <xsl:call-template name="text-list">
          <xsl:with-param name="payees" select="$payees"/>
          <xsl:with-param name="separator" select="$tab"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="$output = 'csv'">
        <xsl:call-template name="text-list">
          <xsl:with-param name="payees" select="$payees"/>
          <xsl:with-param name="separator" select="','"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="$output = 'quickbooks'">
        <xsl:call-template name="quickbooks">
          <xsl:with-param name="payees" select="$payees"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:when test="$output = 'quicken'">
        <xsl:call-template name="quicken">
          <xsl:with-param name="payees" select="$payees"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise>
        <xsl:call-template name="html">
          <xsl:with-param name="payees" select="$payees"/>
        </xsl:call-template>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A payee's total, rounded to the cent. -->
  <xsl:template name="total">
    <xsl:param name="payee"/>
    <xsl:value-of select="round(sum($payee/payment/@amount) * 100) div 100"/>
  </xsl:template>

  <!-- The grand total: the sum of the payees' rounded totals. -->
  <xsl:template name="grand-total">
    <xsl:param name="payees"/>
    <xsl:param name="sum" select="0"/>
    <xsl:choose>
      <xsl:when test="$payees">
        <xsl:variable name="t">
          <xsl:call-template name="total">
            <xsl:with-param name="payee" select="$payees[1]"/>
          </xsl:call-template>
        </xsl:variable>
        <xsl:call-template name="grand-total">
          <xsl:with-param name="payees" select="$payees[position() &gt; 1]"/>
          <xsl:with-param name="sum" select="$sum + number($t)"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="round($sum * 100) div 100"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="currency">
    <xsl:param name="amount"/>
    <xsl:choose>
      <xsl:when test="number($amount) &gt; 0">$<xsl:value-of select="format-number($amount, '#,###.00')"/></xsl:when>
      <xsl:when test="number($amount) &lt; 0">-$<xsl:value-of select="format-number(0 - $amount, '#,###.00')"/></xsl:when>
      <xsl:otherwise>$0.00</xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- A name on one line of a text export: CR, LF and TAB become blanks. -->
  <xsl:template name="one-line">
    <xsl:param name="text"/>
    <xsl:value-of select="translate($text, '&#13;&#10;&#9;', '   ')"/>
  </xsl:template>

  <!-- A comma-separated field: quoted when it holds a comma or a quote (quotes doubled); a name
       that a spreadsheet would read as a formula gets a leading apostrophe. -->
  <xsl:template name="csv-field">
    <xsl:param name="text"/>
    <xsl:param name="is.name" select="true()"/>
    <xsl:variable name="safe">
      <xsl:if test="$is.name and string-length($text) &gt; 0 and contains('=+-@', substring($text, 1, 1))">'</xsl:if>
      <xsl:value-of select="$text"/>
    </xsl:variable>
    <xsl:choose>
      <xsl:when test="contains($safe, ',') or contains($safe, $dbquote)">
        <xsl:value-of select="$dbquote"/>
        <xsl:call-template name="double-quotes">
          <xsl:with-param name="text" select="string($safe)"/>
        </xsl:call-template>
        <xsl:value-of select="$dbquote"/>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$safe"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="double-quotes">
    <xsl:param name="text"/>
    <xsl:choose>
      <xsl:when test="contains($text, $dbquote)">
        <xsl:value-of select="substring-before($text, $dbquote)"/>
        <xsl:value-of select="concat($dbquote, $dbquote)"/>
        <xsl:call-template name="double-quotes">
          <xsl:with-param name="text" select="substring-after($text, $dbquote)"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="text-list">
    <xsl:param name="payees"/>
    <xsl:param name="separator"/>
    <xsl:value-of select="concat('Payee', $separator, 'Amount', $line.feed)"/>
    <xsl:for-each select="$payees">
      <xsl:variable name="name">
        <xsl:call-template name="one-line">
          <xsl:with-param name="text" select="@name"/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:variable name="total">
        <xsl:call-template name="total">
          <xsl:with-param name="payee" select="."/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:variable name="amount">
        <xsl:call-template name="currency">
          <xsl:with-param name="amount" select="$total"/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:choose>
        <xsl:when test="$separator = ','">
          <xsl:call-template name="csv-field">
            <xsl:with-param name="text" select="string($name)"/>
          </xsl:call-template>
          <xsl:value-of select="','"/>
          <xsl:call-template name="csv-field">
            <xsl:with-param name="text" select="string($amount)"/>
            <xsl:with-param name="is.name" select="false()"/>
          </xsl:call-template>
        </xsl:when>
        <xsl:otherwise>
          <xsl:value-of select="concat($name, $separator, $amount)"/>
        </xsl:otherwise>
      </xsl:choose>
      <xsl:value-of select="$line.feed"/>
    </xsl:for-each>
  </xsl:template>

  <xsl:template name="quickbooks">
    <xsl:param name="payees"/>
    <xsl:value-of select="concat('!TRNS', $tab, 'TRNSTYPE', $tab, 'DATE', $tab, 'ACCNT', $tab, 'NAME', $tab, 'AMOUNT', $tab, 'MEMO', $tab, 'TOPRINT', $line.feed)"/>
    <xsl:value-of select="concat('!SPL', $tab, 'TRNSTYPE', $tab, 'DATE', $tab, 'ACCNT', $tab, 'NAME', $tab, 'AMOUNT', $tab, 'MEMO', $tab, 'QNTY', $line.feed)"/>
    <xsl:value-of select="concat('!ENDTRNS', $line.feed)"/>
    <xsl:for-each select="$payees">
      <xsl:variable name="name">
        <xsl:call-template name="one-line">
          <xsl:with-param name="text" select="@name"/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:variable name="total">
        <xsl:call-template name="total">
          <xsl:with-param name="payee" select="."/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:value-of select="concat('TRNS', $tab, 'Check', $tab, $today, $tab, $qb.account, $tab, $name, $tab, 0 - number($total), $tab, $name, $tab, 'Y', $line.feed)"/>
      <xsl:value-of select="concat('SPL', $tab, 'Check', $tab, $today, $tab, $qb.account, $tab, $name, $tab, number($total), $tab, $name, $tab, 'Y', $line.feed)"/>
      <xsl:value-of select="concat('ENDTRNS', $line.feed)"/>
    </xsl:for-each>
  </xsl:template>

  <xsl:template name="quicken">
    <xsl:param name="payees"/>
    <xsl:value-of select="concat('!Type:Bank', $line.feed)"/>
    <xsl:for-each select="$payees">
      <xsl:variable name="name">
        <xsl:call-template name="one-line">
          <xsl:with-param name="text" select="@name"/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:variable name="total">
        <xsl:call-template name="total">
          <xsl:with-param name="payee" select="."/>
        </xsl:call-template>
      </xsl:variable>
      <xsl:value-of select="concat('D', $today, $line.feed)"/>
      <xsl:value-of select="concat('T', 0 - number($total), $line.feed)"/>
      <xsl:value-of select="concat('M', $name, $line.feed)"/>
      <xsl:value-of select="concat('P', $name, $line.feed)"/>
      <xsl:value-of select="concat('NPrint', $line.feed)"/>
      <xsl:value-of select="concat('^', $line.feed)"/>
    </xsl:for-each>
  </xsl:template>

  <xsl:template name="html">
    <xsl:param name="payees"/>
    <xsl:variable name="grand">
      <xsl:call-template name="grand-total">
        <xsl:with-param name="payees" select="$payees"/>
      </xsl:call-template>
    </xsl:variable>
    <html>
      <head>
        <meta name="Created" content="{$today}"/>
        <title>Rozuzoro HUD File</title>
      </head>
      <body>
        <style type="text/css">
td, th { background-color: #ffffff; font-family: Arial; font-size: 7pt; }
.leftTop { border-left: 1px solid #000000; border-top: 1px solid #000000; }
.rightBottom { border-right: 1px solid #000000; border-bottom: 1px solid #000000; }
.bottom { border-bottom: 1px solid #000000; }
.top { border-top: 1px solid #000000; }
.left { border-left: 1px solid #000000; }
.all { border: 1px solid #000000; }
.th { background-color: #ffffff; font-family: Arial; font-size: 12pt; font-weight: bold; border-bottom: 2px solid #000000; border-top: 2px solid #000000; border-right: 1px solid #000000; }
.td { background-color: #ffffff; font-family: Verdana; font-size: 10pt; border-right: 1px solid #000000; border-bottom: 1px solid #000000; }
        </style>
        <div style="margin-left: 20px">
          <h2>DISBURSEMENT WORKSHEET</h2>
          <xsl:choose>
            <xsl:when test="number($payee.show.details) != 0">
              <xsl:call-template name="details">
                <xsl:with-param name="payees" select="$payees"/>
                <xsl:with-param name="grand" select="$grand"/>
              </xsl:call-template>
            </xsl:when>
            <xsl:otherwise>
              <xsl:call-template name="summary">
                <xsl:with-param name="payees" select="$payees"/>
                <xsl:with-param name="grand" select="$grand"/>
              </xsl:call-template>
            </xsl:otherwise>
          </xsl:choose>
        </div>
      </body>
    </html>
  </xsl:template>

  <xsl:template name="payee-name">
    <xsl:choose>
      <xsl:when test="@name = ''"><xsl:value-of select="$payee.unspecified"/></xsl:when>
      <xsl:otherwise><xsl:value-of select="@name"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <xsl:template name="summary">
    <xsl:param name="payees"/>
    <xsl:param name="grand"/>
    <table width="528" border="0" cellspacing="0" cellpadding="2"
           style="border-left: 2px solid #000000; border-right: 1px solid #000000">
      <tr>
        <td class="th"><xsl:value-of select="$nbspace"/></td>
        <td class="th">Payee</td>
        <td class="th">Amount</td>
      </tr>
      <xsl:for-each select="$payees">
        <xsl:variable name="total">
          <xsl:call-template name="total">
            <xsl:with-param name="payee" select="."/>
          </xsl:call-template>
        </xsl:variable>
        <tr>
          <td class="td"><xsl:value-of select="concat(position(), $nbspace)"/></td>
          <td class="td" nowrap="nowrap"><xsl:call-template name="payee-name"/><xsl:value-of select="$nbspace"/></td>
          <td class="td">
            <xsl:call-template name="currency">
              <xsl:with-param name="amount" select="$total"/>
            </xsl:call-template>
            <xsl:value-of select="$nbspace"/>
          </td>
        </tr>
      </xsl:for-each>
      <tr>
        <td class="td" colspan="2"><b>Total</b></td>
        <td class="td">
          <b>
            <xsl:call-template name="currency">
              <xsl:with-param name="amount" select="$grand"/>
            </xsl:call-template>
          </b>
        </td>
      </tr>
      <tr>
        <td colspan="3" style="border-bottom: 2px solid #000000"><xsl:value-of select="$nbspace"/></td>
      </tr>
    </table>
  </xsl:template>

  <xsl:template name="details">
    <xsl:param name="payees"/>
    <xsl:param name="grand"/>
    <table width="640" border="0" cellspacing="0" cellpadding="3">
      <tr style="background-color: #cccccc">
        <td class="rightBottom top left th"><xsl:value-of select="$nbspace"/></td>
        <td class="rightBottom top th" colspan="3" align="left">Payee</td>
        <td class="rightBottom top th" align="left">Amount</td>
      </tr>
      <xsl:for-each select="$payees">
        <xsl:variable name="total">
          <xsl:call-template name="total">
            <xsl:with-param name="payee" select="."/>
          </xsl:call-template>
        </xsl:variable>
        <tr>
          <td class="rightBottom left td"><xsl:value-of select="position()"/></td>
          <td class="rightBottom td" colspan="3" nowrap="nowrap"><xsl:call-template name="payee-name"/></td>
          <td class="rightBottom td">
            <xsl:call-template name="currency">
              <xsl:with-param name="amount" select="$total"/>
            </xsl:call-template>
          </td>
        </tr>
        <xsl:for-each select="payment">
          <tr>
            <td class="rightBottom left td"><xsl:value-of select="$nbspace"/></td>
            <td class="rightBottom td"><xsl:value-of select="@line"/></td>
            <td class="rightBottom td"><xsl:value-of select="concat(@description, $nbspace)"/></td>
            <td class="rightBottom td">
              <xsl:call-template name="currency">
                <xsl:with-param name="amount" select="@amount"/>
              </xsl:call-template>
            </td>
            <td class="rightBottom td"><xsl:value-of select="$nbspace"/></td>
          </tr>
        </xsl:for-each>
      </xsl:for-each>
      <tr>
        <td class="rightBottom left td" colspan="4"><b>Total</b></td>
        <td class="rightBottom td">
          <b>
            <xsl:call-template name="currency">
              <xsl:with-param name="amount" select="$grand"/>
            </xsl:call-template>
          </b>
        </td>
      </tr>
    </table>
  </xsl:template>

</xsl:stylesheet>
